#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localserver/backend.h"

namespace raxen {

/// A server of the game's protocol that records what it is sent, and misbehaves on the paths where it is told to.
class RecordingServer {
 public:
  struct Received {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
    int64_t time;
  };

  /// Statuses that no server sends, for `Script`.
  static constexpr int kHang = -1;
  static constexpr int kDropMidBody = -2;

  explicit RecordingServer(localserver::Config config);
  ~RecordingServer();

  const std::string& Address() const;

  /// Answers `path` so from now on, in place of the built-in server's answer.
  void Script(const std::string& path, int status, std::string body = "");
  void ClearScripts();

  /// The requests for `path` since the last call for it.
  std::vector<Received> Take(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace raxen
