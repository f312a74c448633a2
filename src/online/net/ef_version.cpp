/*
 * Asks the game server for its status and the current version numbers, and keeps the last answer
 * in per-run state. `Version` starts a task that posts the request and hands the reply to
 * `SetVersionJson`, which parses and stores it before raising `OnVersion`. A failed check raises
 * nothing, so a caller has to wait for the returned routine and then see whether an answer came.
 */
#include "online/net/ef_version.h"

#include <algorithm>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "framework/format.h"
#include "online/net/net_request.h"
#include "online/net/retry.h"
#include "online/net/wire_json.h"

namespace raxen {
namespace {

struct VersionState {
  std::optional<EFVersionData> versionData;
  // A late listener is called only if an answer is stored. It gets a reference to a copy, which
  // stays valid during the call even if the stored one is reset.
  AnswerSignal<const EFVersionData&> onVersion{[](const auto& listener) {
    if (const auto answer = EFVersion::VersionData()) listener(*answer);
  }};
};

VersionState& State() { return PerRun<VersionState>(); }

EFVersionData ReadVersion(const nlohmann::json& data) {
  EFVersionData version;
  // The fields read with `at` are required: a missing key throws, and no half-filled answer is
  // returned.
  version.Status = NetUtils::IntToEnum<EnumServerStatus>(wire::ToInt(data.at("status")));
  version.AppVersion = wire::ToInt(data.at("app_version"));
  version.SpecVersion = wire::ToInt(data.at("spec_version"));
  version.LanguageVersion = wire::ToInt(data.at("language_version"));
  version.BannedMsg = wire::ToText(data.at("isBannedMsg"));
  version.BannedExpired = wire::ToInt(data.at("isBannedExpired"));

  const nlohmann::json* options = wire::Find(data, "optionData");
  // The interval is optional, unlike the fields above: without `optionData` or `SAVE_INTERVAL` the
  // default of 30 seconds stays.
  if (const nlohmann::json* interval = options ? wire::Find(*options, "SAVE_INTERVAL") : nullptr) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined behaviour, so the value is clamped
    // first: 1e300 becomes the largest float, about 3.4e38.
    version.AutoSaveInterval = static_cast<float>(std::clamp(wire::ToDouble(*interval), -kLargest, kLargest));
  }
  return version;
}

Task<> RequestVersion(bool isRetry) {
  const auto answer = co_await PostWithRetry(EFVersion::SubURL, VersionConvert::CreateVersionParamJson(), isRetry);
  if (answer) EFVersion::SetVersionJson(*answer);
}

}  // namespace

std::string EFVersionData::ToString() const {
  return Format("[ EFVersionData ] Status : {0}, AppVersion : {1}, SpecVersion : {2}, ", Status, AppVersion,
                SpecVersion) +
         Format("LanguageVersion : {0}, BannedMsg : {1}, BannedExpired : {2}", LanguageVersion, BannedMsg,
                BannedExpired);
}

std::string VersionConvert::VersionDigits() {
  std::string digits = Device::AppVersion();
  // The result stays text, because a number would lose the leading zero of "015".
  std::erase(digits, '.');
  return digits;
}

std::string VersionConvert::CreateVersionParamJson() {
  return wire::Write({{"d", Device::UniqueId()}, {"p", wire::kPlatform}, {"v", VersionDigits()}});
}

std::optional<EFVersionData> VersionConvert::CreateVersionData(std::string_view jsonData) {
  return wire::ReadData(jsonData, &ReadVersion);
}

// Forgets the answer but leaves the listeners registered; one added afterwards is not called until
// the next answer arrives.
void EFVersion::ReloadDomain() { State().versionData.reset(); }

Routine EFVersion::Version(bool isRetry) { return StartTask(RequestVersion(isRetry)); }

AnswerSignal<const EFVersionData&>& EFVersion::OnVersion() { return State().onVersion; }

const std::optional<EFVersionData>& EFVersion::VersionData() { return State().versionData; }

bool EFVersion::SetVersionJson(std::string_view responseText) {
  if (responseText.empty()) return false;
  // Stored before the raise, so a listener that reads `VersionData` finds the answer it is being
  // told about.
  const auto answer = State().versionData = VersionConvert::CreateVersionData(responseText);
  if (answer) OnVersion().Raise(*answer);
  return answer.has_value();
}

}  // namespace raxen
