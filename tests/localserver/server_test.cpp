#include "localserver/server.h"

#include <gmock/gmock.h>

#include "engine/http/http.h"
#include "support/engine_test.h"

namespace raxen::localserver {
namespace {

using ServerTest = EngineTest;

TEST_F(ServerTest, TakesOnlyABodyWhoseLengthIsDeclared) {
  const Server server([](const Request&) { return Answer{}; });
  const auto status = [&](HttpHeaders headers) {
    const auto operation = Http::Send({.url = server.Address() + "/version", .body = "{}", .headers = headers});
    Http::Finish(600);
    return operation->Response().status;
  };
  EXPECT_EQ(status({}), 200);
  EXPECT_NE(status({{"Transfer-Encoding", "chunked"}}), 200);
  EXPECT_NE(status({{"Content-Encoding", "identity"}}), 200);
  Http::Close();
}

}  // namespace
}  // namespace raxen::localserver
