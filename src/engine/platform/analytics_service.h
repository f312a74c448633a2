#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace raxen {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

/// The analytics service. It keeps the latest events in memory and sends nothing anywhere.
class AnalyticsService {
 public:
  static constexpr size_t kMaxEvents = 256;

  static AnalyticsService& Current();

  /// Says in a later frame whether the service can run.
  void CheckDependencies(std::function<void(bool isAvailable)> onAnswer);
  void SetAvailable(bool available) { _isAvailable = available; }

  /// Events are dropped until this is called.
  void EnableCollection() { _isCollecting = true; }

  void LogEvent(AnalyticsEvent event);
  const std::deque<AnalyticsEvent>& Events() const { return _events; }

 private:
  bool _isAvailable = true;
  bool _isCollecting = false;
  std::deque<AnalyticsEvent> _events;
};

}  // namespace raxen
