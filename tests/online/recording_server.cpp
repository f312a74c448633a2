/*
 * Serves HTTP from a thread of its own, files requests under their path, and answers from the
 * path's script if there is one, or else from the backend. The handlers and the test's calls share
 * this state under one mutex. Destruction wakes the hanging handlers, stops the server and joins
 * the thread, in that order.
 */
#include "online/recording_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace raxen {

struct RecordingServer::State {
  // Members are set up in the order of their declaration, so the clock is copied before the config
  // is moved into the backend.
  explicit State(localserver::Config config) : clock(config.clock), backend(std::move(config)) {}

  void Serve(const httplib::Request& request, httplib::Response& response) {
    // Held while the backend works too, so it handles one request at a time.
    std::unique_lock lock(mutex);
    received[request.path].push_back(
        {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}, clock()});
    const localserver::Answer answer =
        scripts.contains(request.path)
            ? scripts[request.path]
            : backend.Handle({request.method, request.path, request.get_header_value("Authorization"), request.body});
    if (answer.status == kHang) {
      // Waiting releases the mutex, so other requests and the test's calls go on while this one
      // hangs.
      stopping.wait(lock, [this] { return isStopping; });
    } else if (answer.status == kDropMidBody) {
      // Announces 100 bytes, writes one, and then returns false, which makes httplib abandon the
      // response.
      response.set_content_provider(100, "application/json",
                                    [](size_t, size_t, httplib::DataSink& sink) { return !sink.write("{", 1); });
    } else {
      response.status = answer.status;
      response.set_content(answer.body, "application/json");
    }
  }

  std::function<int64_t()> clock;
  localserver::Backend backend;
  std::map<std::string, localserver::Answer> scripts;
  std::map<std::string, std::vector<Received>> received;
  std::mutex mutex;
  std::condition_variable stopping;
  bool isStopping = false;
  httplib::Server http;
  std::thread thread;
  std::string address;
};

RecordingServer::RecordingServer(localserver::Config config) : _state(std::make_unique<State>(std::move(config))) {
  const auto serve = std::bind_front(&State::Serve, _state.get());
  // With one request per connection, no worker sits waiting on an idle one.
  _state->http.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  _state->address = "http://127.0.0.1:" + std::to_string(_state->http.bind_to_any_port("127.0.0.1"));
  // The port is already bound here. The loop below waits for the listener, so that a stop straight
  // after construction finds a running server.
  _state->thread = std::thread([this] { _state->http.listen_after_bind(); });
  while (!_state->http.is_running()) std::this_thread::yield();
}

RecordingServer::~RecordingServer() {
  {
    const std::lock_guard lock(_state->mutex);
    // Set under the mutex, so that a handler about to wait cannot miss the wake-up.
    _state->isStopping = true;
  }
  _state->stopping.notify_all();
  _state->http.stop();
  _state->thread.join();
}

const std::string& RecordingServer::Address() const { return _state->address; }

void RecordingServer::Script(const std::string& path, int status, std::string body) {
  const std::lock_guard lock(_state->mutex);
  _state->scripts[path] = {status, std::move(body)};
}

void RecordingServer::ClearScripts() {
  const std::lock_guard lock(_state->mutex);
  _state->scripts.clear();
}

std::vector<RecordingServer::Received> RecordingServer::Take(const std::string& path) {
  const std::lock_guard lock(_state->mutex);
  return std::exchange(_state->received[path], {});
}

}  // namespace raxen
