#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/backend.h"

namespace raxen::localserver {

/// Serves HTTP on a Unix-domain socket, from construction to destruction, to this process alone; no port of the
/// machine is opened. The socket lies in a folder that is the user's alone, and a connection from another process is
/// closed unread, another user's even if the folder were opened wider.
///
/// A secret made afresh for every server begins the path of every route, so that no other program can use it: a
/// request without it is a 404 that reaches neither the worker nor a handler. A request must also name the server's
/// own Host, carry no Origin, and post JSON of at most 4 MB, which is refused at its head. Its head is read within
/// 64 kB and a few seconds, off the worker, so a client that is slow or says too much holds nothing but its own
/// connection. Requests are answered one at a time, in order of arrival, on a thread of the server's own, and
/// destruction waits for no client, however many crowd in.
class Server {
 public:
  using Handler = std::function<Answer(const Request&)>;

  /// The socket is made in a fresh folder of its own, under $XDG_RUNTIME_DIR or else the temporary folder, and
  /// removed with the server. Throws `std::runtime_error` when no socket can be had.
  explicit Server(Handler handler);
  ~Server();

  /// "http://localhost/<secret>", the base of every route. It is reached through `SocketPath` alone.
  const std::string& Address() const { return _address; }

  const std::string& SocketPath() const { return _socketPath; }

 private:
  struct Listener;

  std::unique_ptr<Listener> _listener;
  std::string _address;
  std::string _socketPath;
};

}  // namespace raxen::localserver
