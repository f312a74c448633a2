#include "localserver/server.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace raxen::localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kHost = "localhost";
constexpr std::string_view kSocketName = "server.socket";
constexpr size_t kMaxRequestBytes = 4 * 1024 * 1024;
constexpr size_t kMaxHeadBytes = 64 * 1024;
constexpr size_t kReceiveBytes = 16 * 1024;
constexpr std::string_view kHeadEnd = "\n\r\n";  // A line that is only CRLF, after any other.
constexpr size_t kSecretBytes = 16;

/// Connections whose head is still coming, and those that wait for the worker, each.
constexpr size_t kMaxConnections = 32;
/// So that the stop is seen between them, however fast connections come.
constexpr size_t kAcceptsPerPass = 64;
constexpr auto kHeadTime = 10s;      // From the connection to the end of the head.
constexpr auto kExchangeTime = 30s;  // From the worker's taking the request to the end of its answer.
constexpr auto kLingerTime = 1s;     // For a refused client to read why, before the connection is dropped.

/// A file descriptor, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : _fd(fd) {}
  Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_fd, other._fd);
    return *this;
  }
  ~Descriptor() {
    if (_fd >= 0) close(_fd);
  }

  int Fd() const { return _fd; }

 private:
  int _fd;
};

bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

/// Waits until `fd` is ready for `events`; false at the deadline, or once `stop` is signalled.
bool WaitFor(int fd, short events, int stop, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    std::array<pollfd, 2> fds = {{{fd, events, 0}, {stop, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), static_cast<int>(left));
    if (ready < 0 && errno != EINTR) return false;
    if (fds[1].revents != 0) return false;
    if (fds[0].revents != 0) return true;
  }
}

/// One client, from its connection until it is dropped.
struct Connection {
  Descriptor socket;
  std::string bytes;  ///< The head as far as it has come, and whatever of the body came with it.
  Clock::time_point deadline;
  bool isRefused = false;  ///< Only lingers, so that the client can read its refusal.
};

enum class Arrival { Coming, Whole, TooLarge, Gone };

/// Takes what the client has sent since the last call.
Arrival Receive(Connection& connection) {
  std::array<char, kReceiveBytes> chunk{};
  const ssize_t count = recv(connection.socket.Fd(), chunk.data(), chunk.size(), MSG_DONTWAIT);
  if (count < 0) return WouldBlock() ? Arrival::Coming : Arrival::Gone;
  if (count == 0) return Arrival::Gone;
  if (connection.isRefused) return Arrival::Coming;

  const size_t searchFrom = connection.bytes.size() - std::min(connection.bytes.size(), kHeadEnd.size() - 1);
  connection.bytes.append(chunk.data(), static_cast<size_t>(count));
  const size_t end = connection.bytes.find(kHeadEnd, searchFrom);
  if (end != std::string::npos && end + kHeadEnd.size() <= kMaxHeadBytes) return Arrival::Whole;
  return end != std::string::npos || connection.bytes.size() >= kMaxHeadBytes ? Arrival::TooLarge : Arrival::Coming;
}

void Send(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = send(fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count <= 0) return;
    text.remove_prefix(static_cast<size_t>(count));
  }
}

/// Says why, stops listening, and leaves the client a moment to read it.
void Refuse(Connection& connection, int status, const char* reason) {
  Send(connection.socket.Fd(),
       fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason));
  shutdown(connection.socket.Fd(), SHUT_WR);
  connection.isRefused = true;
  connection.bytes.clear();
  connection.deadline = Clock::now() + kLingerTime;
}

/// A connection whose head has been read: it gives the bytes already taken first, and every wait ends at the
/// exchange's deadline or at the server's stop.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(Connection& connection, int stop) : _connection(connection), _stop(stop) {}

  bool is_readable() const override { return _taken < _connection.bytes.size() || Wait(POLLIN); }
  bool is_writable() const override { return Wait(POLLOUT); }

  ssize_t read(char* bytes, size_t size) override {
    if (_taken < _connection.bytes.size()) {
      const size_t count = std::min(size, _connection.bytes.size() - _taken);
      std::memcpy(bytes, _connection.bytes.data() + _taken, count);
      _taken += count;
      return static_cast<ssize_t>(count);
    }
    for (;;) {
      const ssize_t count = recv(Fd(), bytes, size, MSG_DONTWAIT);
      if (count >= 0 || !WouldBlock()) return count;
      if (!Wait(POLLIN)) return -1;
    }
  }

  ssize_t write(const char* bytes, size_t size) override {
    for (;;) {
      const ssize_t count = send(Fd(), bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (count >= 0 || !WouldBlock()) return count;
      if (!Wait(POLLOUT)) return -1;
    }
  }

  // A local socket has neither.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return Fd(); }

 private:
  int Fd() const { return _connection.socket.Fd(); }
  bool Wait(short events) const { return WaitFor(Fd(), events, _stop, _connection.deadline); }

  Connection& _connection;
  int _stop;
  size_t _taken = 0;
};

/// The library's parsing, routing and answering, over connections that the server has accepted and read itself.
class Front final : public httplib::Server {
 public:
  void Serve(Connection& connection, int stop) {
    ConnectionStream stream(connection, stop);
    bool isClosed = false;
    process_request(stream, true, isClosed, nullptr);
  }
};

std::string RandomSecret() {
  std::array<unsigned char, kSecretBytes> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the built-in server found no randomness");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// The first segment of the path is the secret.
bool KnowsSecret(std::string_view path, std::string_view secret) {
  return path.size() > secret.size() + 1 && path[0] == '/' && path[secret.size() + 1] == '/' &&
         CRYPTO_memcmp(path.data() + 1, secret.data(), secret.size()) == 0;
}

/// The target of a head's request line, as it was sent.
std::string_view TargetOf(std::string_view head) {
  const std::string_view line = head.substr(0, head.find('\n'));
  const size_t begin = std::min(line.size(), line.find(' ') + 1);
  return line.substr(begin, line.find(' ', begin) - begin);
}

/// The largest Content-Length that a request's head declares, 0 for none, or nothing when one is not a plain number.
std::optional<uint64_t> DeclaredLength(std::string_view request) {
  constexpr std::string_view kName = "content-length:";
  const std::string_view head = request.substr(0, request.find(kHeadEnd) + 1);
  uint64_t largest = 0;
  for (size_t end = head.find('\n'); end != std::string_view::npos && end + 1 < head.size();) {
    const size_t begin = end + 1;
    end = head.find('\n', begin);
    std::string_view line = head.substr(begin, end - begin);
    const bool isLength =
        line.ends_with('\r') && line.size() > kName.size() &&
        std::ranges::equal(line.substr(0, kName.size()), kName, [](char a, char b) { return std::tolower(a) == b; });
    if (!isLength) continue;
    line = line.substr(kName.size(), line.size() - kName.size() - 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    uint64_t length = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), length);
    if (error == std::errc::result_out_of_range)
      length = UINT64_MAX;
    else if (line.empty() || error != std::errc() || rest != line.data() + line.size())
      return std::nullopt;
    largest = std::max(largest, length);
  }
  return largest;
}

/// The header's only value, whole, or nothing: the library's own reading of a value ends at a NUL.
std::optional<std::string_view> OnlyValue(const httplib::Request& request, const char* name) {
  const auto [first, last] = request.headers.equal_range(name);
  if (first == last || std::next(first) != last) return std::nullopt;
  return first->second;
}

bool IsJson(std::string_view type) {
  const std::string_view media = type.substr(0, type.find(';'));
  return media == "application/json";
}

/// The library holds only a declared length against its limit: a body in chunks, compressed or of no declared length
/// could grow without end. A download has none.
bool HasBoundedBody(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
  if (request.method == "GET")
    return !request.has_header("Content-Length") || request.get_header_value("Content-Length") == "0";
  return request.has_header("Content-Length");
}

/// A socket listening at `path`, in a fresh folder, or none.
Descriptor Listen(const std::filesystem::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  const std::string& name = path.native();
  if (name.size() >= sizeof(address.sun_path)) return Descriptor();
  name.copy(address.sun_path, name.size());

  Descriptor listening(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (listening.Fd() < 0 || bind(listening.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    return Descriptor();
  }
  // Nobody can connect before it listens, so the socket is the user's alone from the start.
  if (chmod(name.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listening.Fd(), SOMAXCONN) != 0) {
    unlink(name.c_str());
    return Descriptor();
  }
  return listening;
}

/// A fresh folder that only the user can open, with `listening` made in it: under the user's runtime folder, which
/// the system clears when the user logs out, or else under the temporary folder.
std::filesystem::path MakePrivateFolder(Descriptor& listening) {
  std::error_code ignored;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  for (const std::filesystem::path& base :
       {runtime && *runtime == '/' ? std::filesystem::path(runtime) : std::filesystem::path(),
        std::filesystem::temp_directory_path(ignored)}) {
    if (base.empty()) continue;
    std::string folder = (base / "raxen-server-XXXXXX").native();
    if (mkdtemp(folder.data()) == nullptr) continue;  // Made with mode 0700.
    listening = Listen(std::filesystem::path(folder) / kSocketName);
    if (listening.Fd() >= 0) return folder;
    rmdir(folder.c_str());
  }
  throw std::runtime_error("the built-in server found no folder for its socket");
}

}  // namespace

struct Server::Listener {
  Front http;
  Descriptor listening;
  Descriptor stop{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
  std::filesystem::path folder;  ///< Made for the socket, and removed with it.
  std::string secret = RandomSecret();

  std::mutex mutex;
  std::condition_variable hasWork;
  std::deque<Connection> ready;  // Whole heads, in order of arrival.
  bool isStopping = false;

  std::thread reader;
  std::thread worker;

  /// 0 lets the request through to the handler.
  int Refusal(const httplib::Request& request) const {
    if (!KnowsSecret(request.path, secret)) return 404;
    if (OnlyValue(request, "Host") != kHost) return 403;
    if (request.has_header("Origin")) return 403;
    if (!HasBoundedBody(request)) return 400;
    if (request.method == "POST" && !IsJson(OnlyValue(request, "Content-Type").value_or(""))) return 415;
    return 0;
  }

  /// Reads the heads of all connections at once, and hands each whole one to the worker.
  void ReadHeads() {
    std::list<Connection> connections;
    std::vector<pollfd> fds;
    for (;;) {
      fds.assign({{stop.Fd(), POLLIN, 0}, {listening.Fd(), POLLIN, 0}});
      auto soonest = Clock::time_point::max();
      for (const Connection& connection : connections) {
        fds.push_back({connection.socket.Fd(), POLLIN, 0});
        soonest = std::min(soonest, connection.deadline);
      }
      const auto wait =
          soonest == Clock::time_point::max()
              ? -1
              : std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count());
      if (poll(fds.data(), fds.size(), static_cast<int>(wait)) < 0 && errno != EINTR) return;
      if (fds[0].revents != 0) return;

      const auto now = Clock::now();
      auto fd = fds.begin() + 2;
      for (auto connection = connections.begin(); connection != connections.end(); ++fd) {
        const bool isOver = Advance(*connection, fd->revents != 0, now);
        connection = isOver ? connections.erase(connection) : std::next(connection);
      }
      if (fds[1].revents != 0) Accept(connections, now);
    }
  }

  /// Takes what has come on the connection, if anything has, and says whether the connection is done with.
  bool Advance(Connection& connection, bool isReadable, Clock::time_point now) {
    const Arrival arrival = isReadable ? Receive(connection) : Arrival::Coming;
    if (arrival == Arrival::Whole && !KnowsSecret(TargetOf(connection.bytes), secret)) {
      // A stranger's request is answered here, and never takes a place in the worker's queue.
      Refuse(connection, 404, "Not Found");
      return false;
    }
    if (arrival == Arrival::Whole) {
      // A body that is too large, or of a length that cannot be read, is refused before any of it is waited for.
      const std::optional<uint64_t> length = DeclaredLength(connection.bytes);
      if (!length) {
        Refuse(connection, 400, "Bad Request");
        return false;
      }
      if (*length > kMaxRequestBytes) {
        Refuse(connection, 413, "Payload Too Large");
        return false;
      }
      HandOver(std::move(connection));
    } else if (arrival == Arrival::TooLarge) {
      Refuse(connection, 431, "Request Header Fields Too Large");
    } else if (arrival == Arrival::Coming && now >= connection.deadline && !connection.isRefused) {
      Refuse(connection, 408, "Request Timeout");
    }
    return arrival == Arrival::Whole || arrival == Arrival::Gone ||
           (connection.isRefused && now >= connection.deadline);
  }

  /// Takes a bounded number of new connections, so that the stop is looked at again soon whatever comes.
  void Accept(std::list<Connection>& connections, Clock::time_point now) {
    for (size_t count = 0; count < kAcceptsPerPass; ++count) {
      Descriptor socket(accept4(listening.Fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (socket.Fd() < 0) return;
      // Another process's connection is closed unread, another user's whatever the folder's mode lets through: no
      // crowd of them takes a place, or more of the server's time than its closing.
      ucred peer{};
      socklen_t size = sizeof(peer);
      if (getsockopt(socket.Fd(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid() ||
          peer.pid != getpid()) {
        continue;
      }

      Connection connection{std::move(socket), {}, now + kHeadTime};
      // A head that came with the connection, as the game's does, is dealt with at once.
      if (Advance(connection, true, now)) continue;
      // One that is only left to read its refusal makes room first, and then the oldest.
      if (connections.size() >= kMaxConnections) {
        const auto refused = std::ranges::find_if(connections, &Connection::isRefused);
        connections.erase(refused != connections.end() ? refused : connections.begin());
      }
      connections.push_back(std::move(connection));
    }
  }

  void HandOver(Connection connection) {
    const std::lock_guard lock(mutex);
    if (ready.size() >= kMaxConnections) return;
    ready.push_back(std::move(connection));
    hasWork.notify_one();
  }

  void Work() {
    for (;;) {
      std::unique_lock lock(mutex);
      // At the stop, what has come whole is still answered, as far as it can be without waiting.
      hasWork.wait(lock, [this] { return isStopping || !ready.empty(); });
      if (ready.empty()) return;
      Connection connection = std::move(ready.front());
      ready.pop_front();
      lock.unlock();

      connection.deadline = Clock::now() + kExchangeTime;
      try {
        http.Serve(connection, stop.Fd());
      } catch (const std::exception&) {
        // The connection is dropped.
      }
      // What the client sent beyond what was read would turn the close into a reset, and could cost it the answer.
      shutdown(connection.socket.Fd(), SHUT_WR);
      std::array<char, kReceiveBytes> rest{};
      while (recv(connection.socket.Fd(), rest.data(), rest.size(), MSG_DONTWAIT) > 0) {
      }
    }
  }
};

Server::Server(Handler handler) : _listener(std::make_unique<Listener>()) {
  Listener& listener = *_listener;
  if (listener.stop.Fd() < 0) throw std::runtime_error("the built-in server could not make its stop signal");

  listener.folder = MakePrivateFolder(listener.listening);
  _socketPath = listener.folder / kSocketName;
  _address = fmt::format("http://{}/{}", kHost, listener.secret);

  httplib::Server& http = listener.http;
  http.set_payload_max_length(kMaxRequestBytes);
  http.set_pre_routing_handler([&listener](const httplib::Request& request, httplib::Response& response) {
    const int refusal = listener.Refusal(request);
    if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
    response.status = refusal;
    return httplib::Server::HandlerResponse::Handled;
  });
  const auto serve = [handler = std::move(handler), prefix = listener.secret.size() + 1](
                         const httplib::Request& request, httplib::Response& response) {
    const Answer answer =
        handler({request.method, request.path.substr(prefix), request.get_header_value("Authorization"), request.body});
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  };
  http.Get(".*", serve).Post(".*", serve);

  listener.reader = std::thread(&Listener::ReadHeads, &listener);
  listener.worker = std::thread(&Listener::Work, &listener);
}

Server::~Server() {
  // Every wait of both threads ends at this signal, whatever a client does.
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(_listener->stop.Fd(), &one, sizeof(one));
  {
    const std::lock_guard lock(_listener->mutex);
    _listener->isStopping = true;
  }
  _listener->hasWork.notify_all();
  _listener->reader.join();
  _listener->worker.join();
  _listener->listening = Descriptor();
  unlink(_socketPath.c_str());
  rmdir(_listener->folder.c_str());
}

}  // namespace raxen::localserver
