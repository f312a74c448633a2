#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/backend.h"

namespace raxen::localserver {

/// Serves HTTP on a loopback port of its own choosing, from construction to destruction, to this process alone.
///
/// A secret made afresh for every server begins the path of every route, so that no other program on the machine
/// can use it: a request without it is a 404 that reaches neither the worker nor a handler. A request must also name
/// the server's own address as its Host, carry no Origin, and post JSON. Its head is read within 64 kB and a few
/// seconds, off the worker, so a client that is slow or says too much holds nothing but its own connection. Requests
/// are answered one at a time, in order of arrival, on a thread of the server's own, and destruction waits for no
/// client.
class Server {
 public:
  using Handler = std::function<Answer(const Request&)>;

  /// Throws `std::runtime_error` when no port can be had.
  explicit Server(Handler handler);
  ~Server();

  /// "http://127.0.0.1:<port>/<secret>", the base of every route.
  const std::string& Address() const { return _address; }

 private:
  struct Listener;

  std::unique_ptr<Listener> _listener;
  std::string _address;
};

}  // namespace raxen::localserver
