/*
 * Keeps a run's analytics events in a bounded queue that gives up its oldest entry when full, and
 * answers the availability question from a task that first waits for the next frame.
 */
#include "engine/platform/analytics_service.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"

namespace raxen {
namespace {

Task<> AnswerNextFrame(std::function<void(bool)> onAnswer, bool isAvailable) {
  co_await NextFrame();
  onAnswer(isAvailable);
}

}  // namespace

AnalyticsService& AnalyticsService::Current() { return PerRun<AnalyticsService>(); }

void AnalyticsService::CheckDependencies(std::function<void(bool)> onAnswer) {
  // The flag is copied into the task here, so a SetAvailable call made before the answer arrives
  // does not change it.
  StartTask(AnswerNextFrame(std::move(onAnswer), _isAvailable));
}

void AnalyticsService::LogEvent(AnalyticsEvent event) {
  if (!_isCollecting) return;
  if (_events.size() == kMaxEvents) _events.pop_front();
  _events.push_back(std::move(event));
}

}  // namespace raxen
