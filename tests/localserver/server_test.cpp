#include "localserver/server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/http/http.h"
#include "support/engine_test.h"
#include "support/loopback_client.h"

namespace raxen::localserver {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class ServerTest : public EngineTest {
 protected:
  ServerTest() {
    const std::string& address = server->Address();
    host = address.substr(7, address.rfind('/') - 7);
    port = std::stoi(host.substr(host.find(':') + 1));
    secret = address.substr(address.rfind('/') + 1);
  }
  ~ServerTest() override { Http::Close(); }

  int Status(const std::string& url, HttpHeaders headers = {{"Content-Type", "application/json"}}) {
    const auto operation = Http::Send({.url = url, .body = "{}", .headers = std::move(headers)});
    Http::Finish(60);
    return static_cast<int>(operation->Response().status);
  }

  /// The status of a raw request whose head ends with `headers`.
  int RawStatus(const std::string& requestLine, const std::string& headers, const std::string& body = "") {
    LoopbackClient client(port);
    client.Send(requestLine + " HTTP/1.1\r\n" + headers + "\r\n" + body);
    return LoopbackClient::StatusOf(client.Answer());
  }

  std::atomic<int> handled = 0;
  std::optional<Server> server{std::in_place, [this](const Request& request) {
                                 ++handled;
                                 return Answer{200, request.path};
                               }};
  std::string host;
  int port = 0;
  std::string secret;
};

TEST_F(ServerTest, OnlyTheSecretOpensARoute) {
  const std::string origin = "http://" + host;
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
  const std::string ownHost = "Host: " + host + "\r\n";
  EXPECT_EQ(RawStatus(version, ownHost + json, "{}"), 200);
  EXPECT_EQ(RawStatus("GET /" + secret + "/spec_data_1.json", ownHost), 200);
  EXPECT_EQ(handled, 2);

  const struct {
    std::string head;
    int status;
  } cases[] = {
      {json, 403},
      {"Host: localhost:" + std::to_string(port) + "\r\n" + json, 403},
      {"Host: 127.0.0.1:1\r\n" + json, 403},
      {ownHost + ownHost + json, 403},
      {"Host: " + host + std::string("\0", 1) + "x\r\n" + json, 403},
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
  LoopbackClient client(port);
  ASSERT_TRUE(client.Send("GET /" + secret + "/spec_data_1.json HTTP/1.1\r\nHost: " + host + "\r\n"));
  const std::string line = "X-Filler: " + std::string(990, 'x') + "\r\n";
  for (int count = 0; count < 66; ++count) ASSERT_TRUE(client.Send(line));
  // The head has not ended, and the server does not wait for it to.
  EXPECT_THAT(client.Answer(), StartsWith("HTTP/1.1 431 "));
  EXPECT_EQ(handled, 0);
}

TEST_F(ServerTest, ASlowClientHoldsNeitherRequestsNorTheQuit) {
  const struct {
    std::string head;  // SECRET and HOST stand for the server's own.
    bool isOthersRequestAnswered;
  } clients[] = {
      // A stranger's head, a byte at a time.
      {"POST /version HTTP/1.1\r\n", true},
      // The game's own request, whose body stalls: the next request waits for it, but the quit does not.
      {"POST /SECRET/version HTTP/1.1\r\nHost: HOST\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n{",
       false},
  };
  for (const auto& slow : clients) {
    SCOPED_TRACE(slow.head);
    server.emplace([](const Request&) { return Answer{}; });
    const std::string& address = server->Address();
    const std::string ownHost = address.substr(7, address.rfind('/') - 7);
    const int ownPort = std::stoi(ownHost.substr(ownHost.find(':') + 1));
    std::string head = slow.head;
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"SECRET", address.substr(address.rfind('/') + 1)}, {"HOST", ownHost}}) {
      if (const size_t at = head.find(name); at != std::string::npos) head.replace(at, name.size(), value);
    }

    auto client = std::make_unique<LoopbackClient>(ownPort);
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
    LoopbackClient stranger(ownPort, 10);
    stranger.Send("POST /version HTTP/1.1\r\nHost: " + ownHost +
                  "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ(LoopbackClient::StatusOf(stranger.Answer()), 404);

    const auto begin = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s) << "the quit waited for the slow client";
    trickle.join();
    Http::Close();
  }
}

}  // namespace
}  // namespace raxen::localserver
