/*
 * Derives the server's time from an anchor plus the real time elapsed, and drives the timed work
 * from it. Once boot is ready, StartTimers first catches up on a missed day change and then starts
 * four endless coroutines; a pause stops them and the return starts them again. The day change
 * anchors the clock anew, which moves the stored date on, and that date in turn sets when the next
 * change is due. Tick listeners and the clock point at each other, so whichever is destroyed first
 * detaches itself from the other.
 */
#include "gamedata/save/time_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/boot_port.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/system_value.h"

namespace raxen {
namespace {

constexpr int kSecondsPerHour = 3600;
/// The day changes a minute after midnight, when no clock can still read the old date.
constexpr int kDayChangeDelay = 60;
constexpr float kFrameTimeSmoothing = 0.1f;

DateTime NextMonday(DateTime date) { return DateTimeExtension::GetNextDayOfWeek(date, DayOfWeek::Monday); }

}  // namespace

TickListener::~TickListener() {
  if (_clock) _clock->RemoveOnTickCallback(*this);
}

TimeManager::~TimeManager() {
  for (TickListener* listener : _onTick) {
    if (listener) listener->_clock = nullptr;
  }
}

void TimeManager::SetServerTime(std::int64_t unixTime) {
  // Anchoring again on the same stamp would drop the seconds counted since the first time and set
  // the clock back.
  if (unixTime <= 0 || unixTime == _serverUnixTime) return;
  // Through the calendar, whose ends keep an absurd time from overflowing the clock.
  const DateTime now = DateTime::FromUnixTime(unixTime);
  _refreshTime = Time::RealNow();
  _serverUnixTime = now.UnixTime();
  _serverDateTimeToday = now.Date();
}

std::int64_t TimeManager::ServerUnixTimeInterpolation() const {
  return _serverUnixTime + static_cast<std::int64_t>(Time::RealNow() - _refreshTime);
}

DateTime TimeManager::ServerDateTimeNow() const { return DateTime::FromUnixTime(ServerUnixTimeInterpolation()); }

void TimeManager::AddOnTickCallback(TickListener& listener) {
  // Leaving the old clock first keeps a listener in one list at most, the one its `_clock` points
  // to.
  if (listener._clock) listener._clock->RemoveOnTickCallback(listener);
  listener._clock = this;
  _onTick.push_back(&listener);
}

void TimeManager::RemoveOnTickCallback(TickListener& listener) {
  // The slot is emptied rather than erased, because a listener may remove itself or another from
  // inside Tick while RaiseTick is walking the list.
  std::ranges::replace(_onTick, &listener, nullptr);
  if (listener._clock == this) listener._clock = nullptr;
}

void TimeManager::RaiseTick() {
  // The count is taken beforehand, so a listener added during this tick waits for the next one. An
  // index stays valid when such an addition makes the vector reallocate; an iterator would not.
  for (std::size_t i = 0, count = _onTick.size(); i < count; ++i) {
    if (TickListener* listener = _onTick[i]) Guarded([listener] { listener->Tick(); });
  }
  std::erase(_onTick, nullptr);
}

DateTime TimeManager::NextDayChange() const { return _serverDateTimeToday.AddDays(1).AddSeconds(kDayChangeDelay); }

std::chrono::seconds TimeManager::TimeUntil(DateTime moment) const {
  return std::chrono::seconds(moment.UnixTime() - ServerUnixTimeInterpolation());
}

std::chrono::seconds TimeManager::GetNextDayRemainTime() const { return TimeUntil(NextDayChange()); }

std::chrono::seconds TimeManager::GetNextWeekRemainTime() const { return TimeUntil(NextMonday(_serverDateTimeToday)); }

void TimeManager::CheckDateTime() {
  UserData& user = PlayerDataManager::UserData();
  if (_serverDateTimeToday.UnixTime() - user.LastSessionDate.UnixTime() < DateTime::kSecondsPerDay) return;
  // Loading the user data has already counted this visit on top of the earlier day's number. The
  // reset makes it the first visit of the new day.
  user.ResetDailySessionCount();
  OnNextDay();
}

void TimeManager::OnNextDay() {
  // Moves `_serverDateTimeToday` to the current date. Without it NextDayChange would stay in the
  // past and RunDayChange would repeat the change over and over.
  SetServerTime(ServerUnixTimeInterpolation());
  PlayerDataContainer& player = PlayerDataManager::PlayerDataContainer();
  player.OnNextDay();
  // Has to come before LastSessionDate is overwritten below, since CheckWeekPassed measures from
  // the old date. A player last seen on Wednesday who returns on Thursday of the next week is past
  // the Monday between, so the week change still runs.
  if (CheckWeekPassed()) player.OnNextWeek();
  Analytics().SendCachedAppEvent();
  player.UserData().LastSessionDate = _serverDateTimeToday;
  PlayerDataManager::StoreLastSaveDateTimestamp(ServerUnixTimeInterpolation());
}

bool TimeManager::CheckWeekPassed() const {
  return _serverDateTimeToday >= NextMonday(PlayerDataManager::UserData().LastSessionDate);
}

void TimeManager::OnStart() { StartRoutine(StartWhenReady()); }

// Each frame closes a tenth of the gap: from 0.1, a frame of 0.02 seconds gives 0.092.
void TimeManager::OnFrame() { _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kFrameTimeSmoothing; }

void TimeManager::OnApplicationPause(bool isPaused) {
  // A pause that comes before boot is ready is not recorded, so the return from it starts nothing;
  // StartWhenReady does that.
  if (!Boot().IsReady()) return;
  if (isPaused) {
    _isPaused = true;
    StopTimers();
  } else if (std::exchange(_isPaused, false)) {
    StartTimers();
  }
}

Task<> TimeManager::StartWhenReady() {
  while (!Boot().IsReady()) co_await NextFrame();
  StartTimers();
}

void TimeManager::StartTimers() {
  // Whatever goes wrong with the day change, the auto-save has to run.
  Guarded([this] { CheckDateTime(); });
  _timerCoroutine.Restart(*this, RunDayChange());
  _tickerCoroutine.Restart(*this, RunTick());
  _autoSaveCoroutine.Restart(*this, RunAutoSave());
  _onTheHourCoroutine.Restart(*this, RunHourlyReport());
}

void TimeManager::StopTimers() {
  for (Routine* timer : {&_timerCoroutine, &_tickerCoroutine, &_autoSaveCoroutine, &_onTheHourCoroutine}) timer->Stop();
}

// Anchoring again drops a fraction of a second, so a wait can end just short of its moment.
Task<> TimeManager::WaitFor(DateTime moment) {
  do {
    // Measured afresh on each pass, so the loop also waits out the difference when SetServerTime
    // sets the clock back meanwhile. A moment already past gives a negative count, which is raised
    // to 0.
    const double seconds = static_cast<double>(TimeUntil(moment).count());
    co_await WaitRealSeconds(std::max(0.0, seconds));
  } while (ServerDateTimeNow() < moment);
}

// If the change came due while the timers were stopped, the first wait is 0 seconds and the change
// runs then. Several missed days make one change, because OnNextDay goes straight to the current
// date.
Task<> TimeManager::RunDayChange() {
  for (;;) {
    co_await WaitFor(NextDayChange());
    PlayerDataManager::UserData().AddDailySessionCount();
    OnNextDay();
  }
}

Task<> TimeManager::RunTick() {
  for (;;) {
    co_await WaitRealSeconds(1);
    RaiseTick();
  }
}

Task<> TimeManager::RunAutoSave() {
  for (;;) {
    // Read again each round, so a new interval applies after the next save.
    const float interval = std::max<float>(SystemValue::MINIMUM_SAVE_PERIOD, Boot().AutoSaveInterval());
    co_await WaitRealSeconds(interval);
    PlayerDataManager::Instance().SaveData(eDataType::ALL, false);
  }
}

Task<> TimeManager::RunHourlyReport() {
  for (;;) {
    const DateTime now = ServerDateTimeNow();
    // At 14:25 this is 15 * 3600 seconds after midnight, 15:00; from 23:00 on it is the next
    // midnight.
    co_await WaitFor(now.Date().AddSeconds((now.Hour() + 1) * kSecondsPerHour));
    Analytics().STATE_INFO();
  }
}

}  // namespace raxen
