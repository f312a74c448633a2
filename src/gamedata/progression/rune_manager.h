#pragma once

#include <algorithm>

#include "engine/platform/device.h"
#include "framework/singleton_behaviour.h"
#include "framework/util_code.h"
#include "gamedata/spec/system_value.h"

namespace raxen {

/// The allowances and remaining times of four timed runes. They are not the runes of RuneGrowthData, and nothing in
/// the game hands them out at present.
struct RuneInfo {
  int GoldRuneDailyLimit = SystemValue::RUNE_DAILY_LIMIT;
  int SoulRuneDailyLimit = SystemValue::RUNE_DAILY_LIMIT;
  int ArtifactRuneDailyLimit = SystemValue::RUNE_DAILY_LIMIT;
  int SpeedRuneDailyLimit = SystemValue::RUNE_DAILY_LIMIT;
  double GoldRuneRemainTime = 0;
  double SoulRuneRemainTime = 0;
  double ArtifactRuneRemainTime = 0;
  double SpeedRuneRemainTime = 0;
  bool IsRunePackagePurchased = false;

  /// In the device's own time zone.
  DateTime RegisterDate = DateTime::FromUnixTime(UtilCode::UnixTimeNow() + Device::Profile().utcOffsetSeconds);

  /// Raises a negative remaining time to 0.
  void ValidCheck() {
    for (double* time : {&GoldRuneRemainTime, &SoulRuneRemainTime, &ArtifactRuneRemainTime, &SpeedRuneRemainTime}) {
      *time = std::max(*time, 0.0);
    }
  }
};

/// Holds the timed runes and when each runs out. It has no behaviour.
class RuneManager final : public SingletonBehaviour<RuneManager> {
 public:
  bool m_Dirty = false;
  RuneInfo m_RuneInfo;
  DateTime m_GoldRuneFinishTime;
  DateTime m_SoulRuneFinishTime;
  DateTime m_ArtifactRuneFinishTime;
  DateTime m_SpeedRuneFinishTime;
};

}  // namespace raxen
