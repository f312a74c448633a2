#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace raxen {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Error };

struct AttributionOptions {
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeepLink = true;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Verbose;
  AttributionOptions options;
  std::array<int64_t, 5> appSecret{};  ///< The secret's id and its four pieces.
};

struct AttributionEvent {
  std::string token;
  double revenue = 0;
  std::string currencyCode = {};
  std::string transactionId = {};
};

/// The install-attribution service, hosted by a scene object named `kHostName`. It keeps its configuration and the
/// latest events in memory and sends nothing anywhere.
class AttributionService final : public Component {
 public:
  static constexpr const char* kHostName = "Attribution";
  static constexpr size_t kMaxEvents = 64;

  void SetSessionParameter(const std::string& key, std::string value) { _sessionParameters[key] = std::move(value); }
  void Launch(AttributionConfig config) { _config = std::move(config); }

  void TrackEvent(AttributionEvent event) {
    if (_events.size() == kMaxEvents) _events.pop_front();
    _events.push_back(std::move(event));
  }

  /// Nothing until the service is launched.
  const std::optional<AttributionConfig>& Config() const { return _config; }
  const std::map<std::string, std::string>& SessionParameters() const { return _sessionParameters; }
  const std::deque<AttributionEvent>& Events() const { return _events; }

  AttributionOptions options;

 private:
  std::optional<AttributionConfig> _config;
  std::map<std::string, std::string> _sessionParameters;
  std::deque<AttributionEvent> _events;
};

}  // namespace raxen
