#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "framework/date_time.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/tick_listener.h"

namespace raxen {

/// The game's clock: the server's time at login plus the real time since, so that setting the device's clock gains
/// nothing. It also runs what happens by the calendar or by a timer: the day change at 00:01 UTC with the week change
/// on Mondays, a tick every second, the auto-save and the hourly report. It outlives the start-up scene.
class TimeManager final : public SingletonBehaviour<TimeManager> {
 public:
  ~TimeManager() override;

  /// Anchors the clock. A time of 0 or less is ignored.
  void SetServerTime(std::int64_t unixTime);

  /// The clock, in whole unix seconds.
  std::int64_t ServerUnixTimeInterpolation() const;
  DateTime ServerDateTimeNow() const;

  /// The date of the last anchoring, which the day change renews.
  DateTime ServerDateTimeToday() const { return _serverDateTimeToday; }
  void SetServerDateTimeToday(DateTime today) { _serverDateTimeToday = today; }

  /// Frames a second, smoothed.
  float FrameCounter() const { return 1 / _deltaTime; }

  /// Listeners are called in the order they were added; adding one again moves it to the end.
  void AddOnTickCallback(TickListener& listener);
  void RemoveOnTickCallback(TickListener& listener);

  std::chrono::seconds GetNextDayRemainTime() const;
  std::chrono::seconds GetNextWeekRemainTime() const;

  /// Runs the day change if the last one was a day or more ago.
  void CheckDateTime();
  void OnNextDay();
  bool CheckWeekPassed() const;

 protected:
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void OnFrame() override;

  DateTime NextDayChange() const;
  std::chrono::seconds TimeUntil(DateTime moment) const;
  void StartTimers();
  void StopTimers();
  void RaiseTick();

  Task<> StartWhenReady();
  Task<> WaitFor(DateTime moment);
  Task<> RunDayChange();
  Task<> RunTick();
  Task<> RunAutoSave();
  Task<> RunHourlyReport();

  std::int64_t _serverUnixTime = 0;
  double _refreshTime = 0;
  DateTime _serverDateTimeToday = DateTime::FromUnixTime(0);
  /// A listener that was removed is null until the next tick has run.
  std::vector<TickListener*> _onTick;
  Routine _timerCoroutine;
  Routine _tickerCoroutine;
  Routine _autoSaveCoroutine;
  Routine _onTheHourCoroutine;
  bool _isPaused = false;
  float _deltaTime = 0.1f;
};

}  // namespace raxen
