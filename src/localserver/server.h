#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/backend.h"

namespace raxen::localserver {

/// Serves HTTP on a loopback port of its own choosing, from construction to destruction. Requests are answered one at
/// a time, in order of arrival, on a thread of the server's own.
///
/// Close the client's connections before destroying it, or the destructor waits for them.
class Server {
 public:
  using Handler = std::function<Answer(const Request&)>;

  /// Throws `std::runtime_error` when no port can be had.
  explicit Server(Handler handler);
  ~Server();

  /// "http://127.0.0.1:<port>".
  const std::string& Address() const { return _address; }

 private:
  struct Listener;

  std::unique_ptr<Listener> _listener;
  std::string _address;
};

}  // namespace raxen::localserver
