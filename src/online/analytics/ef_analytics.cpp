/*
 * Sends game events to the platform's analytics service and mirrors them to the event server.
 * `EFAnalytics` is the entrance: it drops events before `RuntimeInit`, then passes each one to
 * `TaskAnalyticsService`, at once or through a waiting task, and to `HbxEvent`. Two flags in the
 * shared state drive this: one is set as soon as the start is requested, the other when the
 * dependency check succeeds. Fixed parameters are held here as text and reach an event only when
 * its parameters are prepared with `InitParameters`.
 */
#include "online/analytics/ef_analytics.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device.h"
#include "online/analytics/hbx_event.h"

namespace raxen {
namespace {

struct AnalyticsState {
  bool isInitialized = false;
  bool isServiceReady = false;
  TextParameters dicFixedParameter;
};

AnalyticsState& State() { return PerRun<AnalyticsState>(); }

// Takes its arguments by value because the task goes on after the caller has returned, when a view
// or a pointer to the caller's parameters could dangle.
Task<> LogWhenReady(std::string eventName, std::optional<EventParameters> parameters) {
  co_await WaitUntil(&TaskAnalyticsService::IsInitialized);
  TaskAnalyticsService::LogEvent(eventName, parameters ? &*parameters : nullptr);
}

}  // namespace

void CrashReportCalls::CrashReportSetCustomKey(std::string_view key, std::string_view value) {
  CrashReporter::Current().SetCustomKey(key, value);
}

void CrashReportCalls::CrashReportLog(std::string_view line) { CrashReporter::Current().Log(line); }

void CrashReportCalls::CrashReportLogException(const std::exception& exception) {
  CrashReporter::Current().LogException(exception);
}

void EFAnalytics::ReloadDomain() {
  State().isInitialized = false;
  State().dicFixedParameter.Clear();
}

void EFAnalytics::RuntimeInit() {
  if (IsInitialized()) return;
  TaskAnalyticsService::Init();
  State().isInitialized = true;
}

bool EFAnalytics::IsInitialized() { return State().isInitialized; }

const TextParameters& EFAnalytics::DicFixedParameter() { return State().dicFixedParameter; }

// Both stores must change together, as this one feeds `InitParameters` and the one in `HbxEvent`
// is merged into each custom record. `HbxEvent` also refuses reserved keys such as "platform",
// which are kept here.
void EFAnalytics::SetFixedParameter(std::string_view paramName, const ParameterValue& value) {
  AnalyticsUtils::Set(paramName, value, State().dicFixedParameter);
  HbxEvent::SetCustomFixedValue(paramName, value);
}

void EFAnalytics::RemoveFixedParameter(std::string_view paramName) {
  State().dicFixedParameter.Remove(paramName);
  HbxEvent::RemoveCustomFixedValue(paramName);
}

void EFAnalytics::RemoveAllFixedParameter() {
  State().dicFixedParameter.Clear();
  HbxEvent::RemoveAllCustomFixedValue();
}

void EFAnalytics::InitParameters(EventParameters& parameters) { AnalyticsExtension::InitParameters(parameters); }

void EFAnalytics::LogEvent(std::string_view eventName, const EventParameters* parameters) {
  if (!IsInitialized()) return;
  if (TaskAnalyticsService::IsInitialized()) {
    TaskAnalyticsService::LogEvent(eventName, parameters);
  } else {
    TaskAnalyticsService::AsyncLogEvent_Clone(eventName, parameters);
  }
  // The mirror has its own start check and does not depend on the service being ready or on the
  // device being a phone.
  HbxEvent::ReportCustom(eventName, parameters);
}

void TaskAnalyticsService::Init() {
  AnalyticsService::Current().CheckDependencies([](bool isAvailable) {
    if (!isAvailable) return;
    AnalyticsService::Current().EnableCollection();
    CrashReporter::Current().EnableCollection();
    CrashReporter::Current().SetUserId(Device::UniqueId());
    CrashReportSetCustomKey("version", Device::AppVersion());
    CrashReportSetCustomKey("language", Device::LanguageName());
    // Set last, so that events held in `LogWhenReady` go out only after collection is enabled and
    // the crash reporter has its user and keys.
    State().isServiceReady = true;
  });
}

bool TaskAnalyticsService::IsInitialized() { return State().isServiceReady; }

void TaskAnalyticsService::LogEvent(std::string_view eventName, const EventParameters* parameters) {
  if (!Device::IsMobile()) return;
  try {
    AnalyticsEvent event{std::string(eventName)};
    if (parameters) event.parameters = ParseParameters(*parameters);
    AnalyticsService::Current().LogEvent(std::move(event));
  } catch (const std::exception&) {
    // Analytics never fails its caller.
  }
}

void TaskAnalyticsService::AsyncLogEvent_Clone(std::string_view eventName, const EventParameters* parameters) {
  StartTask(LogWhenReady(std::string(eventName), CloneParameters(parameters)));
}

std::vector<std::pair<std::string, std::string>> TaskAnalyticsService::ParseParameters(
    const EventParameters& parameters) {
  std::vector<std::pair<std::string, std::string>> list;
  for (const auto& [key, value] : parameters) {
    const std::string text = AnalyticsExtension::ObjectToString(value);
    // Only values that are not strings get the device's separators: with a decimal comma, the
    // number 1.5 is sent as "1,5", while the string "1.5" stays as it is.
    list.emplace_back(key, std::holds_alternative<std::string>(value) ? text : StringHelper::InDeviceCulture(text));
  }
  return list;
}

std::optional<EventParameters> TaskAnalyticsService::CloneParameters(const EventParameters* parameters) {
  return parameters ? std::optional(*parameters) : std::nullopt;
}

void AnalyticsExtension::InitParameters(EventParameters& parameters) {
  parameters.Clear();
  // Fixed values arrive as strings, so `ParseParameters` later leaves their separators alone: a
  // fixed 1.5 is sent as "1.5" on every device.
  for (const auto& [key, value] : EFAnalytics::DicFixedParameter()) parameters.Set(key, value);
}

}  // namespace raxen
