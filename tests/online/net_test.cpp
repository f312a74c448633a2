/*
 * Tests the network layer below the boot: raw requests, the login, version and auth clients, and
 * the conversion of their answers. The fixture starts the clients against the recording server,
 * and Await() drives a coroutine by running frames until its result is there. Other tests add
 * listeners to the clients' events and compare what was heard, and in which order, after a stretch
 * of game time.
 */
#include "engine/platform/device.h"
#include "online/net/ef_login.h"
#include "online/net/ef_spec.h"
#include "online/net/ef_version.h"
#include "online/net/hbx_auth.h"
#include "online/net/net_manager.h"
#include "online/net/web_request.h"
#include "online/online_test.h"
#include "online/samples/network_samples.h"

namespace raxen {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The numbers come as a string, an integer and a float on purpose, and are read as 3, 4 and 5. The
// status 7 is read as OK.
const json kVersion = json::parse(
    R"({"status":7,"app_version":"3","spec_version":4,"language_version":5.0,"isBannedMsg":"","isBannedExpired":0})");
// The server time doesn't fit in 32 bits and must still be read whole. An isNew of 2 counts as
// false.
const json kLogin = json::parse(R"({"uid":42,"nickname":"","isNew":2,"isBanned":0,"serverTimestamp":5000000000,
                                    "created":1,"token":"TOKEN","save_duration":0})");

// Takes its data by value, so the shared constants stay unchanged. A member in changes replaces
// the one of that name or is added.
std::string AnswerOf(json data, const json& changes = json::object()) {
  data.update(changes);
  return json({{"data", data}}).dump();
}

// The result is written through a pointer, so the optional must outlive the task. If the awaited
// task throws, the optional stays empty.
template <class T>
Task<> Keep(Task<T> task, std::optional<T>* result) {
  result->emplace(co_await task);
}

class NetTest : public OnlineTest {
 protected:
  NetTest() { StartClients(); }

  // The task has 0.05 s of game time to end. After that value() throws std::bad_optional_access if
  // there is no result, which is also how a task that threw shows up.
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    StartTask(Keep(std::move(task), &result));
    RunSeconds(0.05);
    return std::move(result).value();
  }
};

TEST_F(NetTest, APostIsRawJsonWithTheHeadersThatHaveValues) {
  server->Script("/echo", 201, "answer");
  // The doubled slash still leads to /echo, the empty body is sent as "{}", and a header without a
  // value is left out.
  const ResponsePost response = Await(NetRequest::Post("//echo", "", {{"A", "1"}, {"B", ""}, {"", "2"}}));
  EXPECT_EQ(response.ToString(), "IsSuccess : True, ResponseCode : 201, Text : answer");
  const auto request = server->Take("/echo").at(0);
  EXPECT_EQ(request.body, "{}");
  EXPECT_EQ(request.headers.at("A"), "1");
  EXPECT_FALSE(request.headers.contains("B"));

  // The line break in the value would start a header of its own, so this request is not sent. The
  // one after it is, but its answer is no JSON and gives no object, hence the single request
  // below.
  EXPECT_FALSE(Await(NetRequest::Post("echo", "", {{"A", "1\r\nInjected: 1"}})).IsSuccess);
  EXPECT_FALSE(Await(NetRequest::Post<GetUserResponse>("echo", "", {})));
  EXPECT_THAT(server->Take("/echo"), SizeIs(1));
}

TEST_F(NetTest, OnlyTheSecondLayerHandsOnAFailedAnswersBodyOrAnError) {
  using Harbinox::Network::WebRequest;
  server->Script("/fail", 500, "why");
  EXPECT_EQ(Await(NetRequest::Post("fail", "", {})).ToString(), "IsSuccess : False, ResponseCode : 500, Text : ");
  const auto second = Await(WebRequest::Post(server->Address() + "/fail", "", {}));
  EXPECT_FALSE(second.Success);
  EXPECT_EQ(second.Text, "why");

  EXPECT_FALSE(Await(TaskGet::Get("file:///etc/passwd")).Data);
  EXPECT_THROW(Await(WebRequest::Post("no address", "", {})), std::bad_optional_access);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(NetTest, RefusedOversizedAndHangingExchangesFail) {
  EXPECT_EQ(Await(TaskGet::Get("http://127.0.0.1:1/")).ResponseCode, 0);
  // One byte over the limit is enough to fail the exchange, although the status is 200.
  server->Script("/huge", 200, std::string(Http::kMaxAnswerBytes + 1, ' '));
  EXPECT_FALSE(Await(NetRequest::Get("huge", true)).IsSuccess);

  SetNetworkSettings(server->Address(), 1);
  StartClients();
  server->Script("/hang", RecordingServer::kHang);
  std::optional<ResponseGet> download;
  std::optional<ResponsePost> post;
  Http::SetLockstep(0);
  StartTask(Keep(NetRequest::Get("hang", true), &download));
  StartTask(Keep(NetRequest::Post("hang", "", {}), &post));
  RunSeconds(1.0 / 60);
  EXPECT_FALSE(post) << "the frame waited for the network";
  // Finish() gives the network real time, and the frame after it lets the task pick up its result.
  // The loop ends once the post has timed out.
  while (!post) {
    Http::Finish(0.1);
    RunSeconds(1.0 / 60);
  }
  EXPECT_FALSE(post->IsSuccess);
  EXPECT_FALSE(download) << "the time-out is for posts only";
  // The download still hangs and its task points at a local variable, so the engine has to go
  // before that variable does.
  engine.reset();
}

TEST_F(NetTest, OfflineNothingIsSentAndTheClientsGiveUpOnTime) {
  SceneObject& notice = SceneObject::Create("notice");
  SceneObject::Create("net").AddComponent<NetManager>(&notice);
  EXPECT_FALSE(notice.ActiveSelf());
  Device::SetNetworkReachable(false);
  // 999 is the code for a request that was not sent because the device is offline; a refused
  // connection gives 0.
  EXPECT_EQ(Await(NetRequest::Post("version", "", {})).ResponseCode, 999);
  EXPECT_TRUE(notice.ActiveSelf());

  std::vector<std::string> heard;
  EFLogin::OnLogin().Add([&](bool isSuccess, const EFLoginData*) { heard.push_back(isSuccess ? "in" : "failed"); });
  EFSpec::OnSpec().Add([&](const std::string& text) { heard.push_back("spec:" + text); });
  EFLogin::Login("", "guest", false);
  EFSpec::SpecData(1);
  NetRequest::PostForget("version", "", {});
  // The login must report its failure between 4.9 and 49.9 s, and the spec client between 49.9 and
  // 50.1 s, where an empty text means failure.
  RunSeconds(4.9);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(45);
  EXPECT_THAT(heard, ElementsAre("failed"));
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("failed", "spec:"));
  EXPECT_THAT(server->Take("/version"), IsEmpty());

  Device::SetNetworkReachable(true);
  RunSeconds(0.1);
  EXPECT_FALSE(notice.ActiveSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre("offline", "Online"));
}

TEST_F(NetTest, AnswersAreReadLenientlyButWhole) {
  const EFVersionData version = VersionConvert::CreateVersionData(AnswerOf(kVersion)).value();
  EXPECT_THAT(version.ToString(),
              testing::HasSubstr("Status : OK, AppVersion : 3, SpecVersion : 4, LanguageVersion : 5"));
  EXPECT_EQ(version.AutoSaveInterval, 30);
  EXPECT_EQ(VersionConvert::CreateVersionData(AnswerOf(kVersion, {{"optionData", {{"SAVE_INTERVAL", 60}}}}))
                ->AutoSaveInterval,
            60);
  EXPECT_EQ(LoginConvert::CreateLoginData(AnswerOf(kLogin))->ToString(),
            "[ EFLoginData ] UID : 42, NickName : guest_42, IsNewUser : False, IsBanned : False, "
            "ServerUnixTime : 5000000000, CreatedUnixTime : 1, LastSaveTime : 0");

  // Leaves out one member at a time: without any one of them the whole answer is refused.
  for (const auto& member : kLogin.items()) {
    json lacking = kLogin;
    lacking.erase(member.key());
    EXPECT_FALSE(LoginConvert::CreateLoginData(AnswerOf(lacking))) << member.key();
  }
  // A null name, a uid above the 32-bit range, a string that is only partly a number and a value
  // too large for 64 bits are refused, not cut to fit.
  for (const char* change :
       {R"({"nickname":null})", R"({"uid":5000000000})", R"({"uid":"4x"})", R"({"created":1e30})"}) {
    EXPECT_FALSE(LoginConvert::CreateLoginData(AnswerOf(kLogin, json::parse(change)))) << change;
  }
}

TEST_F(NetTest, ALateListenerGetsTheStoredAnswer) {
  ASSERT_TRUE(EFLogin::SetLoginJson(AnswerOf(kLogin)));
  // An empty text is refused but leaves the stored login in place, so the listener added next
  // hears 42 at once. The "{}" further down is refused too, and clears it.
  EXPECT_FALSE(EFLogin::SetLoginJson(""));
  int uid = 0;
  EFLogin::OnLogin().Add([&](bool, const EFLoginData* login) { uid = login->UID; });
  EXPECT_EQ(uid, 42);
  EXPECT_FALSE(EFLogin::SetLoginJson("{}"));
  EXPECT_FALSE(EFLogin::LoginData());
}

TEST_F(NetTest, PartsAreAskedForAndReadByName) {
  EFLogin::SetLoginJson(AnswerOf(kLogin));
  EXPECT_EQ(PacketLoad(eDataType::SKILL | eDataType::USER).category, "USER");
  EXPECT_EQ(PacketLoad(eDataType::NONE).category, "");

  // Names are matched without regard to case, and both entries for the currency are kept in their
  // order. "ALL" is dropped with an error, "pets" and the null stage without one.
  const auto parts = NetManager::ParsePlayerData(
      {{"currency", "{}", 1}, {"ALL", "{}", 2}, {"pets", "{}", 3}, {"stage", "null", 4}, {"Currency", "{}", 5}});
  EXPECT_THAT(parts, ElementsAre(testing::Field(&NetPlayerData::SaveTimeStamp, 1),
                                 testing::Field(&NetPlayerData::SaveTimeStamp, 5)));
  EXPECT_THAT(TakeErrors(), ElementsAre("NotFound or Invalid Type : ALL"));
}

TEST_F(NetTest, OnlyTheLatestUsersAuthAnswerIsTaken) {
  std::vector<std::string> heard;
  HbxAuth::OnUID().Add([&](int64_t uid) { heard.push_back(std::to_string(uid)); });
  HbxAuth::OnAuth().Add(
      [&](const AuthData& auth) { heard.push_back(auth.BearerJWT() + *auth.GetSpecOptionValue("a")); });
  HbxAuth::OnAuthClear().Add([&] { heard.push_back("clear"); });
  server->Script("/auth", 200, R"({"data":{"app_id":1,"jwt":"j","spec_option":[{"option_id":"a","option_value":"x"},
                                   {"option_id":"b"},{"option_id":"a","option_value":"y"}]}})");
  // The leading 0 and the repeated 5 change nothing and are not announced. The answer for 5 is
  // outdated by 6, so only one is heard; its option "a" takes the later value y, and "b" has none
  // and is skipped.
  for (const int uid : {0, 5, 5, 6}) HbxAuth::SetUID(uid);
  RunSeconds(0.1);
  EXPECT_THAT(HbxAuth::AuthData()->GetAllSpecOptionId(), ElementsAre("a"));
  // Setting 0 logs the user out while the request for 7 is still under way, so its answer is
  // ignored. With those for 5 and 6 that makes three requests.
  for (const int uid : {7, 0}) HbxAuth::SetUID(uid);
  RunSeconds(0.1);
  EXPECT_THAT(heard, ElementsAre("5", "6", "Bearer jy", "7", "0", "clear"));
  EXPECT_THAT(server->Take("/auth"), SizeIs(3));

  server->Script("/auth", 503);
  HbxAuth::SetUID(8);
  // Long enough for an eleventh try to show, if there were one.
  RunSeconds(70);
  EXPECT_THAT(server->Take("/auth"), SizeIs(10));
}

TEST_F(NetTest, TheSampleLogsInUnlessTheServerIsClosed) {
  server->Script("/version", 200, AnswerOf(kVersion, {{"status", 1}}));
  SceneObject::Create("sample").AddComponent<samples::NetworkTestMain>();
  RunSeconds(1);
  EXPECT_THAT(server->Take("/auth/login"), IsEmpty());

  server->ClearScripts();
  // Starts the clients afresh, so that the closed status from above doesn't linger.
  StartClients();
  SceneObject::Create("sample").AddComponent<samples::NetworkTestMain>();
  RunSeconds(1);
  EXPECT_EQ(HbxAuth::UID(), 1001);
}

}  // namespace
}  // namespace raxen
