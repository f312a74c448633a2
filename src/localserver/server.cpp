#include "localserver/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace raxen::localserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 4 * 1024 * 1024;

/// The library holds only a declared length against its limit: a body in chunks, compressed or of no declared length
/// could grow without end.
httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
  const bool isBounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                         !request.has_header("Content-Encoding");
  if (request.method == "GET" || isBounded) return httplib::Server::HandlerResponse::Unhandled;
  response.status = 400;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

struct Server::Listener {
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> hasEnded = false;
};

Server::Server(Handler handler) : _listener(std::make_unique<Listener>()) {
  httplib::Server& http = _listener->http;

  // One worker keeps two saves of the same frame in order; a connection kept alive would hold that worker.
  http.new_task_queue = [] { return new httplib::ThreadPool(1); };
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kMaxRequestBytes);
  http.set_pre_routing_handler(RefuseUnboundedBody);
  // The library's default options would let another process share the port.
  http.set_socket_options([](socket_t) {});

  const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    const Answer answer =
        handler({request.method, request.path, request.get_header_value("Authorization"), request.body});
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  };
  http.Get(".*", serve).Post(".*", serve);

  const int port = http.bind_to_any_port(kLoopback);
  if (port <= 0) throw std::runtime_error("the built-in server found no loopback port to listen on");
  _address = fmt::format("http://{}:{}", kLoopback, port);

  _listener->thread = std::thread([listener = _listener.get()] {
    listener->http.listen_after_bind();
    listener->hasEnded = true;
  });
}

Server::~Server() {
  // A stop before the thread listens would be lost.
  while (!_listener->http.is_running() && !_listener->hasEnded) std::this_thread::yield();
  _listener->http.stop();
  _listener->thread.join();
}

}  // namespace raxen::localserver
