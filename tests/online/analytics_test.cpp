/*
 * Checks what the game reports about itself: event records as the test server receives them, and
 * what reaches the analytics, attribution and crash report services. Every test starts a run with
 * NewRun, StartClients or Boot before it reports anything, and AfterFirstScene opens the way for
 * events where the test calls it itself. Game time moves through RunSeconds, which is why work put
 * off to a later frame is checked after it. Events are taken from the server by name, so a later
 * check sees only what was sent since.
 */
#include "engine/http/http.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "online/analytics/ef_analytics.h"
#include "online/analytics/hbx_event.h"
#include "online/analytics/log_manager.h"
#include "online/online_services.h"
#include "online/online_test.h"
#include "online/samples/ef_app_event_sample.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class AnalyticsTest : public OnlineTest {
 protected:
  /// The parameters of the one event of that name, as "key=value key=value ".
  std::string TakeParameters(const std::string& name) {
    // Any number but one returns a text such as "0 events", which matches no expectation and shows
    // the count in the failure.
    const auto events = TakeEvents(name);
    if (events.size() != 1) return std::to_string(events.size()) + " events";
    std::string text;
    // Keeps the order of the record, which the expectations rely on. Each value must be a string,
    // or get throws.
    for (const auto& [key, value] : events[0]["event_params"].items())
      text += key + "=" + value.get<std::string>() + " ";
    return text;
  }
};

TEST_F(AnalyticsTest, RecordsAreWrittenExactly) {
  NewRun();
  // Comes before AfterFirstScene and is dropped, not queued: nothing arrives afterwards either.
  HbxEvent::ReportProgress(1, true);
  OnlineServices::AfterFirstScene();
  EXPECT_THAT(TakeEvents("progress"), IsEmpty());

  HbxEvent::SetScreenView("shop");
  // Fixed values join custom events only. The custom userid 3 replaces the fixed 1 but keeps its
  // place at the front, and true is written as "True".
  HbxEvent::SetCustomFixedValue("userid", 1);
  HbxEvent::SetCustomFixedValue("fixed", true);
  EventParameters custom;
  // PlatForm and the empty key do not reach the record, while token does, although the record has
  // a field of that name too. Keys that differ only by case are one: CASE replaces Case, spelling
  // and value, and its empty value is written as "".
  for (const char* key : {"PlatForm", "", "token", "Case"}) custom.Set(key, 0.5f);
  custom.Set("CASE", {});
  custom.Set("userid", 3);
  // The whole body is compared as text, so field order and number format count: the price is sent
  // as the string "1.5", but an amount as the number 4. The "at" of the spending event is the
  // screen set above.
  const std::tuple<const char*, Action, std::string> cases[] = {
      {"progress", [] { HbxEvent::ReportProgress(2, true); }, R"({"step":2,"init":true})"},
      {"ad_impression", [] { HbxEvent::ReportAdImpression(EnumAdType::rewarded); }, R"({"ad_type":"rewarded"})"},
      {"inapp_purchase", [] { HbxEvent::ReportInAppPurchase("o", "p", "KRW", 1.5, "r"); },
       R"({"order_id":"o","product_id":"p","currency_code":"KRW","currency_price":"1.5","receipt":"r"})"},
      {"hard_currency_spent", [] { HbxEvent::ReportHardCurrencySpend("t", 4, ""); },
       R"({"amount":4,"at":"shop","type":"t"})"},
      {"stage_end", [] { HbxEvent::ReportStageEnd(6); }, R"({"stage":6})"},
      {"MINE", [&] { HbxEvent::ReportCustom("MINE", &custom); },
       R"({"userid":"3","fixed":"True","token":"0.5","CASE":""})"},
  };
  for (const auto& [name, report, params] : cases) {
    report();
    // The request must be complete before the server's side is read.
    Http::Finish(30);
    EXPECT_EQ(server->Take("/index.php").at(0).body,
              std::string(R"({"event_name":")") + name + R"(","token":"app","device_id":"d1","custom_user_id":0,)" +
                  R"("bundle_id":"com.emberfox.raxen","app_version":"0.1.5","platform":"android","event_params":)" +
                  params + "}");
  }
}

TEST_F(AnalyticsTest, TheDeviceIsDescribedUntilTheServerTakesItAndSessionsBeatEveryMinute) {
  NewRun();
  Device::SetNetworkReachable(false);
  OnlineServices::AfterFirstScene();
  EXPECT_THAT(TakeEvents("user_engagement"), IsEmpty());

  // The order matters, since each start builds on the last. After a 500 the description is not
  // taken and is sent again; after a 200 the next start sends none.
  for (const auto& [status, descriptions] : {std::pair(500, 1), {200, 1}, {200, 0}}) {
    server->Script("/index.php", status);
    StartClients();
    RunSeconds(0.1);
    EXPECT_THAT(TakeEvents("device_spec_info"), SizeIs(descriptions));
  }
  // 120 seconds at one beat a minute make 2.
  RunSeconds(120);
  EXPECT_THAT(TakeEvents("session"), SizeIs(2));
}

TEST_F(AnalyticsTest, AnEarlyEventWaitsForTheServiceWithItsOwnValues) {
  for (const bool isAvailable : {true, false}) {
    NewRun();
    Device::Profile().platform = DevicePlatform::Android;
    // The separator affects only the values given to the service, "0,5"; the record for the server
    // keeps "0.5".
    Device::Profile().decimalSeparator = ',';
    AnalyticsService::Current().SetAvailable(isAvailable);
    EventParameters parameters;
    EFAnalytics::LogEvent("TOO_EARLY", &parameters);
    OnlineServices::AfterFirstScene();

    EFAnalytics::SetFixedParameter("userid", 1);
    // Names of fixed parameters ignore case, so this replaces the one above and leaves a single
    // UserId=2.
    EFAnalytics::SetFixedParameter("UserId", 2);
    EFAnalytics::InitParameters(parameters);
    parameters.Set("half", 0.5f);
    EFAnalytics::LogEvent("EARLY", &parameters);
    // The service gets the event only in a later frame. Clearing here shows that the event carries
    // its own values and not a reference to the caller's.
    parameters.Clear();
    EXPECT_EQ(TakeParameters("EARLY"), "UserId=2 half=0.5 ");
    // A reference, so the same name shows the list again after the frames have run.
    const auto& sent = AnalyticsService::Current().Events();
    EXPECT_THAT(sent, IsEmpty());
    RunSeconds(0.1);
    // Without the service the event is dropped there, though the server has had its record.
    // TOO_EARLY must not appear in either case.
    ASSERT_THAT(sent, SizeIs(isAvailable ? 1 : 0));
    if (!isAvailable) continue;
    EXPECT_THAT(sent[0].parameters, ElementsAre(Pair("UserId", "2"), Pair("half", "0,5")));
  }
}

TEST_F(AnalyticsTest, GameEventsDescribeThePlayerAndThenThemselves) {
  ASSERT_TRUE(Boot());
  Analytics().STATE_INFO();
  // An empty skill slot is written as -1 and an empty equipment slot as "-".
  EXPECT_THAT(
      TakeParameters("STATE_INFO"),
      testing::MatchesRegex("userid=1001 pay_count=0 pay_amount=0.00 total_play_time=0 daily_visit_count=[0-9] "
                            "since_join_date=0 user_level=2 total_session_count=1 user_power=[^ ]+ best_stage=0 "
                            "current_stage=0 current_hard_currency=[0-9]+ equip_amulet=- equip_gauntlet=- "
                            "equip_ring=- equip_weapon=[^ ]+ (equip_skill[1-8]=-1 ){8}has_soft_currency_1=[0-9]+ "
                            "has_soft_currency_0=[0-9]+ (has_soft_currency_[0-9]+=[0-9]+ ){10}"));
  // 12.7 becomes 12: the fraction is cut off, not rounded.
  Analytics().SOFT_CURRENCY_SPENT(12.7, "EnchantStone", "-", "a", "b");
  EXPECT_THAT(TakeParameters("SOFT_CURRENCY_SPENT"),
              EndsWith(" amount=12 at=a type=EnchantStone type_detail=- at_detail=b "));
  // This amount is text with a thousands separator, so 1500 arrives as "1,500".
  Analytics().STAT_GROWTH("GoldGrowth", 1, 2, 3, 1500);
  EXPECT_THAT(TakeParameters("STAT_GROWTH"),
              EndsWith(" type=GoldGrowth id=1 previous_level=2 current_level=3 amount=1,500 "));
  // Here the player's description ends with the skills, without the currencies that STATE_INFO
  // adds.
  Analytics().STAGE_BOSS_END("Die", 0.25f);
  EXPECT_THAT(TakeParameters("STAGE_BOSS_END"), EndsWith(" equip_skill8=-1 type=Die state=0.25 "));
  Analytics().INITIAL_LAUNCH_FUNNEL(40);
  EXPECT_THAT(TakeParameters("INITIAL_LAUNCH_FUNNEL"),
              testing::StartsWith("userid=1001 step=40 Guide Quest_34 Finished count=0 frame="));

  // After the shutdown a report must do nothing, as the run it would describe is over.
  engine->Shutdown();
  Analytics().LEVEL_UP();
  EXPECT_THAT(TakeEvents("LEVEL_UP"), IsEmpty());
}

TEST_F(AnalyticsTest, DropsAndLaunchesAreKeptAtQuitAndFlushedOnce) {
  // The first run is booted over without a Shutdown, so it never gets to count itself.
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Boot());
  Analytics().PROGRESS(3);
  EXPECT_EQ(TakeEvents("progress").at(0)["event_params"]["init"], true) << "a run that was killed is not counted";
  // Equal drops are added up: two gauntlets with id 3 give amount 2, and 750 gold twice gives
  // 1,500.
  for (int i = 0; i < 2; ++i) {
    Analytics().CacheDropEquipment(Enum_EquipmentType::Gauntlet, 3);
    Analytics().CacheCurrency(Enum_CurrencyType::Gold, 750);
  }
  // The cached drops and the session count are stored here, and the next run reads them.
  engine->Shutdown();

  ASSERT_TRUE(Boot());
  EXPECT_EQ(LogManager::Instance().LogDataCache().SessionCount, 1);
  // A copy, because sending empties the cache.
  const LogDataCache kept = LogManager::Instance().LogDataCache();
  Analytics().SendCachedAppEvent();
  // Finds the cache empty. Had it sent again, TakeParameters would answer "2 events".
  Analytics().SendCachedAppEvent();
  EXPECT_THAT(TakeParameters("EQUIPMENT_EARNED_STAGE"), EndsWith(" type=Gauntlet id=3 level=1 amount=2 "));
  // Puts the same drops back so that they go out once more and the currency event can be checked.
  LogManager::Instance().LogDataCache() = kept;
  Analytics().SendCachedAppEvent();
  EXPECT_THAT(TakeParameters("SOFT_CURRENCY_EARNED"), EndsWith(" amount=1,500 type=Gold "));
}

TEST_F(AnalyticsTest, AttributionStartsOnlyOnAPhoneWithValidSettings) {
  // A desktop never starts the service, and neither does a phone whose settings hold a 0 in info4.
  const struct {
    DevicePlatform platform;
    int info4;
    bool starts;
  } cases[] = {
      {DevicePlatform::Desktop, 5, false}, {DevicePlatform::Android, 0, false}, {DevicePlatform::Android, 5, true}};
  for (const auto& each : cases) {
    folder.Write("settings/Attribution.json",
                 R"({"appToken":"a","revenueEventToken":"r","secretId":1,"info1":2,"info2":3,)"
                 R"("info3":4,"info4":)" +
                     std::to_string(each.info4) + "}");
    NewRun();
    Device::Profile().platform = each.platform;
    auto& service = SceneObject::Create(AttributionService::kHostName).AddComponent<AttributionService>();
    LogManager& log = LogManager::Instance();
    RunSeconds(0.05);
    // An event without a name is not passed on, so the revenue event below is the only one
    // counted.
    log.LogEvent("");
    log.LogRevenueEvent(1.5, "KRW", "t");
    // Must hold before the config is dereferenced further down.
    ASSERT_EQ(service.Config().has_value(), each.starts);
    ASSERT_THAT(service.Events(), SizeIs(each.starts ? 1 : 0));
    if (!each.starts) continue;
    // The secret is secretId followed by info1 to info4, in that order.
    EXPECT_THAT(service.Config()->appSecret, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(service.SessionParameters(), ElementsAre(Pair("user_id", kDeviceId)));
    EXPECT_EQ(service.Events()[0].token, "r");
  }
}

TEST_F(AnalyticsTest, TheCrashReportIsBounded) {
  StartClients();
  // Each text is longer than 5000 bytes and there are 500 of them, so both the length and the
  // number of lines are put to the test.
  for (int i = 0; i < 500; ++i) EFAnalytics::CrashReportLog(std::to_string(i) + std::string(5000, '.'));
  RunSeconds(0.05);
  const std::string report = folder.Read("crash-report.txt");
  // The newest line has to be kept, at the start of a line of its own.
  EXPECT_THAT(report, HasSubstr("\n499."));
  EXPECT_LT(report.size(), (CrashReporter::kMaxLines + 1) * CrashReporter::kMaxTextBytes);
}

TEST_F(AnalyticsTest, TheCrashReportNamesTheDevicesLanguage) {
  // A known language gives its own name, even without a code. For Other the code is looked up
  // regardless of case, so "PT" gives Portuguese; a code with no name is reported as it is, and an
  // empty one as Unknown.
  const std::tuple<SystemLanguage, const char*, const char*> devices[] = {
      {SystemLanguage::Korean, "", "Korean"},  {SystemLanguage::English, "en", "English"},
      {SystemLanguage::Other, "fr", "French"}, {SystemLanguage::Other, "PT", "Portuguese"},
      {SystemLanguage::Other, "kw", "kw"},     {SystemLanguage::Other, "", "Unknown"},
  };
  for (const auto& [language, code, name] : devices) {
    NewRun();
    Device::Profile().language = language;
    Device::Profile().languageCode = code;
    OnlineServices::AfterFirstScene();
    RunSeconds(0.05);
    EXPECT_EQ(CrashReporter::Current().Keys().at("language"), name) << code;
  }
}

TEST_F(AnalyticsTest, TheSampleSendsItsEvent) {
  StartClients();
  // Adding the component is enough: it sends its event by itself within the frames that follow.
  SceneObject::Create("sample").AddComponent<samples::EFAppEventSample>();
  RunSeconds(0.05);
  EXPECT_EQ(TakeParameters(""), "userid=1 KEY=TEST ");
}

}  // namespace
}  // namespace raxen
