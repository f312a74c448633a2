#include "localserver/server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/http/http.h"
#include "support/engine_test.h"
#include "support/socket_client.h"
#include "support/temp_folder.h"

namespace raxen::localserver {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr const char* kHost = "localhost";

/// A process of its own, so that the server sees another process's connections. It does nothing but system calls,
/// since it is forked from a process with threads. Ended with its owner.
class OtherProcess {
 public:
  template <class Body>
  explicit OtherProcess(Body&& body) : _pid(fork()) {
    if (_pid == 0) _exit(body());
  }
  ~OtherProcess() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }

  /// Its exit code, once it has ended by itself.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(_pid, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid;
};

/// A connection to `address` that sends nothing, opened with system calls alone.
int Connect(const sockaddr_un& address) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  return address;
}

class ServerTest : public EngineTest {
 protected:
  ServerTest() {
    const std::string& address = server->Address();
    secret = address.substr(address.rfind('/') + 1);
    // Every address of the host, so that a wrong path reaches the server too.
    Http::ReachThroughSocket(std::string("http://") + kHost, server->SocketPath());
  }
  ~ServerTest() override { Http::Close(); }

  int Status(const std::string& url, HttpHeaders headers = {{"Content-Type", "application/json"}}) {
    const auto operation = Http::Send({.url = url, .body = "{}", .headers = std::move(headers)});
    Http::Finish(60);
    return static_cast<int>(operation->Response().status);
  }

  /// The status of a raw request whose head ends with `headers`, or 0 when none comes within `patienceSeconds`.
  int RawStatus(const std::string& requestLine, const std::string& headers, const std::string& body = "",
                int patienceSeconds = 30) {
    SocketClient client(server->SocketPath(), patienceSeconds);
    client.Send(requestLine + " HTTP/1.1\r\n" + headers + "\r\n" + body);
    return SocketClient::StatusOf(client.Answer());
  }

  std::string VersionHead() const {
    return fmt::format("POST /{}/version HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n", secret, kHost);
  }

  std::atomic<int> handled = 0;
  std::optional<Server> server{std::in_place, [this](const Request& request) {
                                 ++handled;
                                 return Answer{200, request.path};
                               }};
  std::string secret;
};

TEST_F(ServerTest, OnlyTheSecretOpensARoute) {
  const std::string origin = std::string("http://") + kHost;
  EXPECT_EQ(server->Address(), origin + "/" + secret);
  EXPECT_EQ(Status(server->Address() + "/version"), 200);
  EXPECT_EQ(handled, 1);
  for (const std::string& url : {origin + "/version", origin + "/" + std::string(secret.size(), 'a') + "/version",
                                 origin + "/" + secret + "version", origin + "/" + secret.substr(1) + "/version",
                                 origin + "/version/" + secret + "/version"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(Status(url), 404);
  }
  EXPECT_EQ(handled, 1);

  // Every server has a secret of its own.
  const Server other([](const Request&) { return Answer{}; });
  EXPECT_NE(other.Address().substr(other.Address().rfind('/')), "/" + secret);
}

TEST_F(ServerTest, RefusesWhatAWebPageOrAnotherHostCouldSend) {
  const std::string version = "POST /" + secret + "/version";
  const std::string json = "Content-Type: application/json\r\nContent-Length: 2\r\n";
  const std::string ownHost = std::string("Host: ") + kHost + "\r\n";
  EXPECT_EQ(RawStatus(version, ownHost + json, "{}"), 200);
  EXPECT_EQ(RawStatus("GET /" + secret + "/spec_data_1.json", ownHost), 200);
  EXPECT_EQ(handled, 2);

  const struct {
    std::string head;
    int status;
  } cases[] = {
      {json, 403},
      {"Host: localhost:80\r\n" + json, 403},
      {"Host: 127.0.0.1\r\n" + json, 403},
      {ownHost + ownHost + json, 403},
      {std::string("Host: ") + kHost + std::string("\0", 1) + "x\r\n" + json, 403},
      {ownHost + "Origin: http://example.test\r\n" + json, 403},
      {ownHost + "Origin: null\r\n" + json, 403},
      {ownHost + "Content-Type: text/plain\r\nContent-Length: 2\r\n", 415},
      {ownHost + "Content-Length: 2\r\n", 415},
      {ownHost + "Content-Type: application/json" + std::string("\0", 1) + "x\r\nContent-Length: 2\r\n", 415},
      {ownHost + "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n", 400},
      {ownHost + json + "Content-Encoding: identity\r\n", 400},
      {ownHost + "Content-Type: application/json\r\n", 400},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.head);
    EXPECT_EQ(RawStatus(version, refused.head, "{}"), refused.status);
  }
  EXPECT_EQ(RawStatus("GET /" + secret + "/spec_data_1.json", ownHost + "Content-Length: 2\r\n", "{}"), 400);
  EXPECT_EQ(handled, 2);
}

TEST_F(ServerTest, RefusesAHeadOver64kBAsItArrives) {
  SocketClient client(server->SocketPath());
  ASSERT_TRUE(client.Send("GET /" + secret + "/spec_data_1.json HTTP/1.1\r\nHost: " + kHost + "\r\n"));
  const std::string line = "X-Filler: " + std::string(990, 'x') + "\r\n";
  for (int count = 0; count < 66; ++count) ASSERT_TRUE(client.Send(line));
  // The head has not ended, and the server does not wait for it to.
  EXPECT_THAT(client.Answer(), StartsWith("HTTP/1.1 431 "));
  EXPECT_EQ(handled, 0);
}

TEST_F(ServerTest, RefusesABodyOverTheLimitAtItsHead) {
  // None of the bodies is sent, and the answer comes long before the 30 s that the server gives an exchange.
  const struct {
    std::string length;
    int status;
  } cases[] = {
      {"4194305", 413},
      {"2000000000", 413},
      {"123456789012345678901234567890", 413},
      {" 2000000000 ", 413},
      {"2000000000\r\nContent-Length: 2", 413},
      {"+5", 400},
      {"5x", 400},
      {"", 400},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.length);
    SocketClient client(server->SocketPath(), 10);
    client.Send(VersionHead() + "Content-Length: " + refused.length + "\r\n\r\n");
    EXPECT_EQ(SocketClient::StatusOf(client.Answer()), refused.status);
  }
  // A body within the limit is waited for.
  EXPECT_EQ(
      RawStatus("POST /" + secret + "/version",
                std::string("Host: ") + kHost + "\r\nContent-Type: application/json\r\nContent-Length: 4194304\r\n",
                "{}" + std::string(4194302, ' ')),
      200);
  EXPECT_EQ(handled, 1);
}

TEST_F(ServerTest, ASlowClientHoldsNeitherRequestsNorTheQuit) {
  const struct {
    std::string head;  // SECRET stands for the server's own.
    bool isOthersRequestAnswered;
  } clients[] = {
      // A stranger's head, a byte at a time.
      {"POST /version HTTP/1.1\r\n", true},
      // The game's own request, whose body stalls: the next request waits for it, but the quit does not.
      {"POST /SECRET/version HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n"
       "\r\n{",
       false},
  };
  for (const auto& slow : clients) {
    SCOPED_TRACE(slow.head);
    server.emplace([](const Request&) { return Answer{}; });
    const std::string& address = server->Address();
    Http::ReachThroughSocket(address, server->SocketPath());
    std::string head = slow.head;
    if (const size_t at = head.find("SECRET"); at != std::string::npos)
      head.replace(at, 6, address.substr(address.rfind('/') + 1));

    auto client = std::make_unique<SocketClient>(server->SocketPath());
    ASSERT_TRUE(client->Send(head));
    std::atomic<bool> isCut = false;
    std::thread trickle([&] {
      for (int count = 0; count < 600 && client->Send(" "); ++count) std::this_thread::sleep_for(100ms);
      isCut = true;
    });

    // The other request is given long enough to be answered, and the worker to take up the slow one.
    const auto other =
        Http::Send({.url = address + "/version", .body = "{}", .headers = {{"Content-Type", "application/json"}}});
    Http::Finish(slow.isOthersRequestAnswered ? 20 : 1);
    EXPECT_EQ(other->Response().status, slow.isOthersRequestAnswered ? 200 : 0);
    EXPECT_TRUE(!slow.isOthersRequestAnswered || !isCut) << "the slow client was let go before the other was answered";
    // Whatever holds the worker, a stranger is turned away at once, and waits in no queue.
    SocketClient stranger(server->SocketPath(), 10);
    stranger.Send(std::string("POST /version HTTP/1.1\r\nHost: ") + kHost +
                  "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ(SocketClient::StatusOf(stranger.Answer()), 404);

    const auto begin = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s) << "the quit waited for the slow client";
    trickle.join();
    Http::Close();
  }
}

TEST_F(ServerTest, AnotherProcessIsClosedUnreadAndItsCrowdPushesOutNothing) {
  // The game's client opens its connection and sends its head a little later.
  SocketClient own(server->SocketPath());
  const sockaddr_un address = AddressOf(server->SocketPath());
  const std::string request = VersionHead() + "Content-Length: 2\r\n\r\n{}";
  OtherProcess crowd([&] {
    for (int count = 0; count < 200; ++count) Connect(address);
    // The server takes connections in order, so once this one is closed it has taken all the others.
    const int fd = Connect(address);
    if (fd < 0) return 1;
    // The server may have closed it before the request goes out: what counts is that no answer comes.
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char answer[16];
    return recv(fd, answer, sizeof(answer), 0) <= 0 ? 0 : 1;
  });
  EXPECT_EQ(crowd.Wait(), 0) << "another process's request with the secret was answered";
  EXPECT_EQ(handled, 0);

  own.Send(request);
  EXPECT_EQ(SocketClient::StatusOf(own.Answer()), 200);
}

TEST_F(ServerTest, TheStopIsSeenHoweverFastConnectionsCome) {
  const sockaddr_un address = AddressOf(server->SocketPath());
  std::vector<std::unique_ptr<OtherProcess>> crowds;
  for (int count = 0; count < 4; ++count) {
    crowds.push_back(std::make_unique<OtherProcess>([&] {
      timespec start{};
      clock_gettime(CLOCK_MONOTONIC, &start);
      for (timespec now = start; now.tv_sec < start.tv_sec + 30; clock_gettime(CLOCK_MONOTONIC, &now)) {
        close(Connect(address));
      }
      return 0;
    }));
  }
  // Until the crowd is at its height: a request waits long behind it.
  std::this_thread::sleep_for(500ms);

  const auto begin = std::chrono::steady_clock::now();
  server.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s) << "the stop waited for the crowd";
}

/// Sets an environment variable, or unsets it for none, until the end of the scope.
class Setting {
 public:
  Setting(const char* name, const char* value) : _name(name) {
    if (const char* was = std::getenv(name)) _was = was;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Setting() { _was ? setenv(_name, _was->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _was;
};

TEST(ServerPlace, TheSocketIsTheUsersAloneInAFolderOfItsOwnOutsideThePlayersFiles) {
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode & 07777;
  };
  const TempFolder runtime;
  const TempFolder temporary;
  const std::string unusable = (runtime.Path() / "a file").string();
  runtime.Write("a file", "");
  const Setting inTemporary("TMPDIR", temporary.Path().c_str());
  // The runtime folder while it serves, and the temporary folder otherwise.
  for (const auto& [runtimeSetting, base] :
       {std::pair<const char*, std::filesystem::path>{runtime.Path().c_str(), runtime.Path()},
        {nullptr, temporary.Path()},
        {"", temporary.Path()},
        {"relative", temporary.Path()},
        {unusable.c_str(), temporary.Path()}}) {
    SCOPED_TRACE(runtimeSetting ? runtimeSetting : "(unset)");
    const Setting inRuntime("XDG_RUNTIME_DIR", runtimeSetting);
    std::filesystem::path folder;
    {
      const Server server([](const Request&) { return Answer{}; });
      folder = std::filesystem::path(server.SocketPath()).parent_path();
      EXPECT_EQ(folder.parent_path(), base);
      EXPECT_EQ(modeOf(folder), 0700u);
      EXPECT_EQ(modeOf(server.SocketPath()), 0600u);
      EXPECT_TRUE(SocketClient(server.SocketPath()).IsConnected());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
  }
}

TEST(ServerDoor, AnotherUserCannotOpenItEvenWhereTheFolderLetsHim) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  std::atomic<int> handled = 0;
  const Server server([&](const Request&) {
    ++handled;
    return Answer{};
  });
  const std::filesystem::path folder = std::filesystem::path(server.SocketPath()).parent_path();
  const std::string& base = server.Address();
  const std::string request = fmt::format(
      "POST /{}/version HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{{}}",
      base.substr(base.rfind('/') + 1), kHost);
  const sockaddr_un address = AddressOf(server.SocketPath());
  // 0 once answered, 1 when the connection was closed unread, 2 when none could be made.
  const auto asNobody = [&] {
    OtherProcess nobody([&] {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return 3;
      const int fd = Connect(address);
      if (fd < 0) return 2;
      char answer[16];
      return send(fd, request.data(), request.size(), MSG_NOSIGNAL) > 0 && recv(fd, answer, sizeof(answer), 0) > 0 ? 0
                                                                                                                   : 1;
    });
    return nobody.Wait();
  };
  EXPECT_EQ(asNobody(), 2);

  for (std::filesystem::path above = folder.parent_path(); above != above.parent_path(); above = above.parent_path()) {
    struct stat status {};
    if (stat(above.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
      GTEST_SKIP() << above << " is closed to other users";
  }
  chmod(folder.c_str(), 0777);
  chmod(server.SocketPath().c_str(), 0777);
  EXPECT_EQ(asNobody(), 1);
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace raxen::localserver
