#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "framework/inhouse/enum_utils.h"
#include "online/analytics/event_parameters.h"

namespace raxen {

class ReqBase;

enum class EnumAdType { rewarded, interstitial };

using EnumHelper = EnumUtils;

/// The client of the event server: one small JSON record for each event, posted once and forgotten. Reports are
/// ignored until `AppEventInitialize` has run.
class HbxEvent {
 public:
  using Text = std::string_view;

  static void ReloadDomain();

  /// Posts the launch, and the device's description until the server has taken it once; starts the session beat.
  static void AppEventInitialize();
  static bool Initialized();

  /// The address of the settings file "HbxEvent", ending in "/index.php".
  static const std::string& URL();
  static std::optional<std::string> Token();
  static int64_t UID();

  static const std::string& ScreenView();
  static void SetScreenView(Text screen_view);

  /// Values that every custom event carries.
  static const TextParameters& DictCustomFixedValue();
  static void SetCustomFixedValue(Text paramName, const ParameterValue& value);
  static void RemoveCustomFixedValue(Text paramName);
  static void RemoveAllCustomFixedValue();

  static void ReportProgress(int step, bool isFirstPlay);
  static void ReportAdImpression(EnumAdType type);
  static void ReportInAppPurchase(Text order_id, Text product_id, Text currency_code, double currency_price,
                                  Text receipt);

  /// An empty `screen_view` stands for the current one.
  static void ReportHardCurrencyEarned(Text type, int amount, Text screen_view);
  static void ReportHardCurrencySpend(Text type, int amount, Text screen_view);
  static void ReportSoftCurrencyEarned(Text type, int amount, Text screen_view);
  static void ReportSoftCurrencySpend(Text type, int amount, Text screen_view);

  static void ReportStageStart(int stage);
  static void ReportStageEnd(int stage);
  static void ReportCustom(Text eventName, const EventParameters* customParams);
};

/// Keeps custom values off the keys that identify a record.
class DictParamHelper {
 public:
  static bool IgnoreEventName(std::string_view key);
  static void Set(std::string_view key, const ParameterValue& value, TextParameters& target);
  static void Assign(const EventParameters* from, TextParameters& target);
};

class NetDispatcher {
 public:
  /// The record has become JSON when this returns, and is free for the next report.
  static void Post(const ReqBase& record, const TextParameters* customParams = nullptr, Action success = {});

 private:
  static Task<> RequestPost(std::string url, std::string json, Action success);
};

/// Tells the event server every minute that the game is still being played.
class Session {
 public:
  static constexpr double delay = 60;

  static void Initialize();

 private:
  static Task<> RunSession();
};

}  // namespace raxen
