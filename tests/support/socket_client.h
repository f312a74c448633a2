#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace raxen {

/// One connection to a Unix-domain socket, with nothing of HTTP but what its user writes.
class SocketClient {
 public:
  explicit SocketClient(const std::string& path, int patienceSeconds = 30)
      : _fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
    setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    _isConnected = connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~SocketClient() { close(_fd); }
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  bool IsConnected() const { return _isConnected; }

  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
  }

  /// Says that nothing more will be sent.
  void EndSending() { shutdown(_fd, SHUT_WR); }

  /// Everything the server sends until it hangs up, or until it has been silent for the patience given.
  std::string Answer() {
    std::string answer;
    char bytes[4096];
    for (;;) {
      const ssize_t count = recv(_fd, bytes, sizeof(bytes), 0);
      if (count < 0 && errno == EINTR) continue;  // A timer's signal, as the fuzzer's.
      if (count <= 0) return answer;
      answer.append(bytes, static_cast<size_t>(count));
    }
  }

  /// The final status of an answer, past a "100 Continue"; 0 for none.
  static int StatusOf(std::string_view answer) {
    if (answer.starts_with("HTTP/1.1 100 ")) answer.remove_prefix(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    int status = 0;
    for (const char digit : answer.substr(9, 3)) {
      if (digit < '0' || digit > '9') return 0;
      status = status * 10 + digit - '0';
    }
    return status;
  }

 private:
  int _fd;
  bool _isConnected = false;
};

}  // namespace raxen
