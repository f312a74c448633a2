#pragma once

#include <string_view>

#include "framework/singleton_behaviour.h"

namespace raxen {

/// Pays for time spent away: at the start and after each pause, one kill of the highest stage for every second since
/// the last pause, from five minutes up to eight hours.
class OfflineRewardManager final : public SingletonBehaviour<OfflineRewardManager> {
 public:
  /// The preference that holds the time of the last pause.
  static constexpr std::string_view OFFLINEREWARD_UNIXTIME = "OFFLINEREWARD";

  /// Runs CheckReward after a moment, in which the screens settle.
  void Check();
  void CheckReward();

  /// Grants what `second` seconds away earn, and shows it.
  void GetReward(int second);
  void SaveCurrentTime();

 protected:
  void OnStart() override { Check(); }
  void OnApplicationPause(bool isPaused) override;

 private:
  Task<> CheckSoon();

  Routine m_CheckCoroutine;
  bool _isPaused = false;
};

}  // namespace raxen
