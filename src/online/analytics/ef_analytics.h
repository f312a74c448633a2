#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/analytics/event_parameters.h"

namespace raxen {

/// Hands its arguments straight to the crash reporter, whatever the state of the analytics service.
class CrashReportCalls {
 public:
  static void CrashReportSetCustomKey(std::string_view key, std::string_view value);
  static void CrashReportLog(std::string_view line);
  static void CrashReportLogException(const std::exception& exception);
};

/// The game's one door to the analytics and crash-report service. Every event is also mirrored to the event server.
class EFAnalytics : public CrashReportCalls {
 public:
  static void ReloadDomain();

  /// Starts the service, and opens the door without waiting for it. Events logged earlier are dropped.
  static void RuntimeInit();
  static bool IsInitialized();

  /// Parameters that every event carries.
  static const TextParameters& DicFixedParameter();
  static void SetFixedParameter(std::string_view paramName, const ParameterValue& value);
  static void RemoveFixedParameter(std::string_view paramName);
  static void RemoveAllFixedParameter();

  /// Leaves only the fixed parameters in `parameters`.
  static void InitParameters(EventParameters& parameters);

  /// The caller may refill `parameters`, which may be null, as soon as this returns.
  static void LogEvent(std::string_view eventName, const EventParameters* parameters);
};

/// The side of `EFAnalytics` that talks to the service, which takes a while to become ready.
class TaskAnalyticsService : public CrashReportCalls {
 public:
  static void Init();
  static bool IsInitialized();

  /// Sends now, on a phone; elsewhere nothing is sent.
  static void LogEvent(std::string_view eventName, const EventParameters* parameters);

  /// Sends a copy once the service is ready.
  static void AsyncLogEvent_Clone(std::string_view eventName, const EventParameters* parameters);

  /// Every value as its text in the device's culture.
  static std::vector<std::pair<std::string, std::string>> ParseParameters(const EventParameters& parameters);
  static std::optional<EventParameters> CloneParameters(const EventParameters* parameters);
};

class AnalyticsExtension : public StringHelper {
 public:
  static void InitParameters(EventParameters& parameters);
};

class AnalyticsUtils {
 public:
  static void Set(std::string_view key, const ParameterValue& value, TextParameters& target) {
    target.Set(key, AnalyticsExtension::ObjectToString(value));
  }
};

}  // namespace raxen
