/*
 * Turns game events into JSON records and posts them to the event server. `AppEventInitialize`
 * reads the address, posts the launch records and starts the session loop, after which the report
 * methods are open. A report fills a spawned record and hands it to `NetDispatcher::Post`, which
 * converts it at once and leaves the sending to a coroutine. The state holds the address, the
 * current screen and the custom values, so a report made later picks up whatever screen and fixed
 * values are set by then.
 */
#include "online/analytics/hbx_event.h"

#include <nlohmann/json.hpp>

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "engine/storage/preferences.h"
#include "framework/inhouse/coroutine_utils.h"
#include "online/analytics/hbx_records.h"
#include "online/net/hbx_auth.h"
#include "online/net/server_address.h"
#include "online/net/web_request.h"

namespace raxen {
namespace {

constexpr std::string_view kDeviceSpecSentKey = "AnalyticsDeviceSpecInfo-1234";
constexpr std::string_view ignoreCustomParams[] = {"device_id", "bundle_id", "app_version", "platform"};

struct EventState {
  bool initialized = false;
  std::string url;
  std::string screenView;
  TextParameters dictCustomFixedValue;
  TextParameters dictCustomValue;
};

EventState& State() { return PerRun<EventState>(); }

std::string ReadUrl() {
  std::string url;
  Resources::ReadSettings("HbxEvent",
                          [&](const nlohmann::json& file) { url = ServerAddress::Resolve(file.at("URL")); });
  // An address already ending in "/index.php" is kept, others get it appended, and an empty one
  // stays empty, which makes `RequestPost` send nothing.
  return url.empty() || url.ends_with("/index.php") ? url : AuthConvert::CombineUri({url, "index.php"});
}

void NetReqInitialize() {
  ReqInitialize record;
  record.OnSpawn();
  NetDispatcher::Post(record);
}

void NetReqDeviceSpecInfo() {
  if (Preferences::GetInt(kDeviceSpecSentKey) == 1) return;
  try {
    DeviceSpecInfo record;
    record.OnSpawn();
    // The flag is stored by the success callback, so a failed or skipped post leaves it unset and
    // the description goes out again at a later launch.
    NetDispatcher::Post(record, nullptr, [] { Preferences::SetInt(kDeviceSpecSentKey, 1); });
  } catch (const std::exception&) {
    // It is tried again at the next launch.
  }
}

template <class Record>
void Report(decltype(Record::event_params) params) {
  if (!State().initialized) return;
  const auto record = ClassPoolScope<Record>::Spawn();
  // The whole block is replaced, so no field of an earlier report can remain in a reused record.
  record.Value->event_params = std::move(params);
  NetDispatcher::Post(*record.Value);
}

template <class Record>
void ReportCurrency(std::string_view type, int amount, std::string_view screenView) {
  // The braces follow the field order of the currency block: amount, screen, type.
  Report<Record>({amount, screenView.empty() ? State().screenView : std::string(screenView), std::string(type)});
}

}  // namespace

void HbxEvent::ReloadDomain() { State() = {}; }

// The address must be read before the first post, since each post copies it and gives up when it
// is empty. The guard keeps a repeated call from starting another session loop beside the running
// one.
void HbxEvent::AppEventInitialize() {
  if (Initialized()) return;
  State().url = ReadUrl();
  NetReqInitialize();
  NetReqDeviceSpecInfo();
  Session::Initialize();
  State().initialized = true;
}

bool HbxEvent::Initialized() { return State().initialized; }
const std::string& HbxEvent::URL() { return State().url; }
std::optional<std::string> HbxEvent::Token() { return HbxAuth::Token(); }
int64_t HbxEvent::UID() { return HbxAuth::UID(); }
const std::string& HbxEvent::ScreenView() { return State().screenView; }
void HbxEvent::SetScreenView(Text screen_view) { State().screenView = screen_view; }
const TextParameters& HbxEvent::DictCustomFixedValue() { return State().dictCustomFixedValue; }

void HbxEvent::SetCustomFixedValue(Text paramName, const ParameterValue& value) {
  DictParamHelper::Set(paramName, value, State().dictCustomFixedValue);
}

void HbxEvent::RemoveCustomFixedValue(Text paramName) { State().dictCustomFixedValue.Remove(paramName); }

void HbxEvent::RemoveAllCustomFixedValue() { State().dictCustomFixedValue.Clear(); }

void HbxEvent::ReportProgress(int step, bool isFirstPlay) { Report<ReqProgress>({step, isFirstPlay}); }

void HbxEvent::ReportAdImpression(EnumAdType type) { Report<ReqAdImpression>({EnumHelper::ToEnumString(type)}); }

void HbxEvent::ReportInAppPurchase(Text order_id, Text product_id, Text currency_code, double currency_price,
                                   Text receipt) {
  // The price travels as text with a "." whatever the device's culture, unlike the numbers sent to
  // the analytics service.
  Report<ReqInappPurchase>({std::string(order_id), std::string(product_id), std::string(currency_code),
                            StringHelper::ObjectToString(currency_price), std::string(receipt)});
}

void HbxEvent::ReportHardCurrencyEarned(Text type, int amount, Text screen_view) {
  ReportCurrency<ReqHardCurrencyEarned>(type, amount, screen_view);
}

void HbxEvent::ReportHardCurrencySpend(Text type, int amount, Text screen_view) {
  ReportCurrency<ReqHardCurrencySpent>(type, amount, screen_view);
}

void HbxEvent::ReportSoftCurrencyEarned(Text type, int amount, Text screen_view) {
  ReportCurrency<ReqSoftCurrencyEarned>(type, amount, screen_view);
}

void HbxEvent::ReportSoftCurrencySpend(Text type, int amount, Text screen_view) {
  ReportCurrency<ReqSoftCurrencySpent>(type, amount, screen_view);
}

void HbxEvent::ReportStageStart(int stage) { Report<ReqStageStart>({stage}); }

void HbxEvent::ReportStageEnd(int stage) { Report<ReqStageEnd>({stage}); }

void HbxEvent::ReportCustom(Text eventName, const EventParameters* customParams) {
  if (!Initialized()) return;
  // The shared map is refilled for each event and can be reused straight away, because `Post`
  // writes its values into the JSON before returning.
  DictParamHelper::Assign(customParams, State().dictCustomValue);
  const auto record = ClassPoolScope<ReqCustom>::Spawn();
  record.Value->event_name = eventName;
  NetDispatcher::Post(*record.Value, &State().dictCustomValue);
}

bool DictParamHelper::IgnoreEventName(std::string_view key) {
  // Reserved keys match in any case, so "Platform" is refused as well as "platform"; an empty key
  // is refused too.
  return key.empty() || std::ranges::any_of(ignoreCustomParams, [&](std::string_view reserved) {
           return EqualsIgnoringCase()(key, reserved);
         });
}

void DictParamHelper::Set(std::string_view key, const ParameterValue& value, TextParameters& target) {
  if (!IgnoreEventName(key)) target.Set(key, StringHelper::ObjectToString(value));
}

void DictParamHelper::Assign(const EventParameters* from, TextParameters& target) {
  target.Clear();
  if (!from) return;
  // The target ignores case, so "Level" = 1 followed by "level" = 2 leaves a single entry, "level"
  // = "2", in the first one's place.
  for (const auto& [key, value] : *from) Set(key, value, target);
}

void NetDispatcher::Post(const ReqBase& record, const TextParameters* customParams, Action success) {
  CoroutineUtils::StartCoroutine(
      RequestPost(HbxEvent::URL(), HbxEventJson::ConvertJson(record, customParams), std::move(success)));
}

Task<> NetDispatcher::RequestPost(std::string url, std::string json, Action success) {
  // Without an address or a network the record is dropped, not queued, and `success` is not
  // called.
  if (url.empty() || !Device::IsNetworkReachable()) co_return;
  const auto operation = Http::Send(MakeJsonPost(std::move(url), std::move(json), {}));
  // The lambda may capture by reference because `operation` lives in the coroutine's frame for as
  // long as the wait lasts.
  co_await WaitUntil([&] { return operation->IsDone(); });
  if (operation->Response().succeeded && success) success();
}

void Session::Initialize() { CoroutineUtils::StartCoroutine(RunSession()); }

Task<> Session::RunSession() {
  while (true) {
    // The temporary scope lasts to the end of this statement, so the record is still held while
    // `Post` converts it. The first beat goes out at once, the next after `delay` seconds.
    NetDispatcher::Post(*ClassPoolScope<ReqSession>::Spawn().Value);
    co_await WaitRealSeconds(delay);
  }
}

}  // namespace raxen
