#pragma once

#include "framework/date_time.h"
#include "gamedata/save/save_data_base.h"
#include "gamedata/save/tick_listener.h"

namespace raxen {

/// The player's level and experience, and the counters of his visits.
class UserData final : public SaveDataBase, public TickListener {
 public:
  void Describe(SaveArchive& archive) override;
  /// Every load counts as one start of the game.
  void Initialize() override;
  void Tick() override;

  void AddExp(float amount);
  /// Raises as many levels as the experience pays for.
  void CheckLevelUp();
  /// The target that the level gauge shows; the largest float at the last level.
  float GetNextLevelExp() const;

  int GetTotalPlayMinute() const { return totalPlayTime / 60; }
  void AddDailySessionCount();
  void ResetDailySessionCount() { dailyVisitCount = 1; }

  int level = 1;
  float exp = 0;  ///< Gathered toward the next level.
  float totalExp = 0;
  int totalPlayTime = 0;  ///< Seconds.
  int dailyVisitCount = 0;
  int totalSessionCount = 0;
  int payCount = 0;
  float payAmount = 0;
  DateTime LastSessionDate;  ///< The day on which the last day change ran.

 protected:
  eDataType DataType() const override { return eDataType::USER; }

 private:
  bool IsAtLastLevel() const;
};

}  // namespace raxen
