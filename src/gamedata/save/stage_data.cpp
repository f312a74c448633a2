/*
 * Tracks the stage being played and the record of stages reached, and moves them when a boss falls
 * or the player picks a stage. StageLevel is brought back onto a row of the table after each
 * change, while HighestStageLevel may stand one past the last row.
 */
#include "gamedata/save/stage_data.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/battle_port.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// Reaching this stage is the last step of the funnel that the guide chain reports.
constexpr int kMilestoneStage = 100;
constexpr int kMilestoneStep = 12;

}  // namespace

void StageData::Describe(SaveArchive& archive) {
  STORED(StageLevel);
  STORED(HighestStageLevel);
}

void StageData::Initialize() {
  StageLevel = ClampToTable(StageLevel);
  HighestStageLevel = std::max(HighestStageLevel, 0);
}

// An empty table makes `last` -1, which the outer max turns into 0.
int StageData::ClampToTable(int level) {
  const int last = CountOf(SpecDataManager::Instance().GetSpecStage()) - 1;
  return std::max(0, std::min(level, last));
}

void StageData::StageClear(int level) {
  StageLevel = SaturatingAdd(level, 1);
  // The record is compared before the clamp. With ten rows, StageClear(9) raises both to 10, then
  // StageLevel alone drops back to 9. Beating row 9 again finds the record at 10 and sends no
  // analytics.
  if (HighestStageLevel < StageLevel) {
    HighestStageLevel = StageLevel;
    Analytics().UPDATE_BEST_STAGE();
    if (HighestStageLevel == kMilestoneStage) Analytics().PROGRESS(kMilestoneStep);
  }
  StageLevel = ClampToTable(StageLevel);
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

bool StageData::TryStartStage(int index) {
  if (index < 0 || index > HighestStageLevel || index == StageLevel) return false;
  StageLevel = ClampToTable(index);
  Battles().BattleInitialize(Enum_BattleType::Stage, StageLevel, true);
  return true;
}

}  // namespace raxen
