/*
 * Moves a player's place in the guide from one task chain to another, so that a changed task table
 * does not cost him what he has done. Match pairs equal tasks of the two chains, and CarryOver
 * uses the pairs to mark what is done, choose the current task and list the done tasks beyond it.
 * The two fixed chains serve saves that carry no chain of their own, and ChainBeforeRecords
 * chooses between them by time.
 */
#include "gamedata/save/guide_chain.h"

#include <algorithm>
#include <map>

#include "engine/core/numeric.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {
namespace {

/// For each task of `from`, the position of the same task in `to`, or -1 when `to` has none.
std::vector<int> Match(const std::vector<GuideTask>& from, const std::vector<GuideTask>& to) {
  std::map<GuideTask, std::vector<int>> positions;
  // Positions are added in ascending order, so the n-th entry of a list is the task's n-th
  // occurrence.
  for (int at = 0; at < CountOf(to); ++at) positions[to[at]].push_back(at);

  std::map<GuideTask, int> seen;
  std::vector<int> match;
  match.reserve(from.size());
  for (const GuideTask& task : from) {
    // A task that `to` lacks gets an empty list here and so ends up as -1. From the chain of 71
    // tasks to that of 52, the first Guide_Equipment_GradeUp at 21 pairs with 24, and the second
    // at 25 finds no partner.
    const std::vector<int>& same = positions[task];
    const int occurrence = seen[task]++;
    match.push_back(occurrence < CountOf(same) ? same[occurrence] : -1);
  }
  return match;
}

// Saved positions count along this list, so its order and numbers must stay as they are when the
// task table changes.
const std::vector<GuideTask>& ChainOf52Tasks() {
  using enum Enum_GuideType;
  static const std::vector<GuideTask> chain = {
      {Guide_Raxen_Auto, 1},
      {Guide_GoldGrowth_Damage, 5},
      {Guide_GoldGrowth_Health, 5},
      {Guide_GoldGrowth_Damage, 10},
      {Guide_Battle_BossChallenge, 1},
      {Guide_StageClear, 1},
      {Guide_Monster, 20},
      {Guide_GoldGrowth_Health, 15},
      {Guide_StageClear, 3},
      {Guide_Gacha_Weapon, 10},
      {Guide_Equipment_Equip, 1},
      {Guide_Equipment_LevelUp, 3},
      {Guide_Gacha_Gauntlet, 10},
      {Guide_Equipment_Recommend_main, 1},
      {Guide_LevelGrowth_Damage, 3},
      {Guide_Gacha_Skill, 10},
      {Guide_Skill_Equip, 1},
      {Guide_Skill_Auto, 1},
      {Guide_StageClear, 5},
      {Guide_Gacha_Ring, 10},
      {Guide_Equipment_Recommend_tab, 1},
      {Guide_GoldGrowth_Health, 40},
      {Guide_StageClear, 7},
      {Guide_Dungeon_Goblin, 1},
      {Guide_Equipment_GradeUp, 1},
      {Guide_Monster, 100},
      {Guide_GoldGrowth_Damage, 70},
      {Guide_StageClear, 12},
      {Guide_Dungeon_Cave, 1},
      {Guide_GoldGrowth_Health, 80},
      {Guide_Equipment_Promotion, 1},
      {Guide_Gacha_Weapon, 40},
      {Guide_Monster, 200},
      {Guide_StageClear, 18},
      {Guide_Dungeon_BlackDragon, 1},
      {Guide_StageClear, 20},
      {Guide_PromotionGrowth_LevelUpAll, 1},
      {Guide_PromotionGrowth_BattleEnter, 1},
      {Guide_PromotionGrowth_Promotion, 1},
      {Guide_PromotionGrowth_Dice, 1},
      {Guide_Gacha_Skill, 40},
      {Guide_StageClear, 28},
      {Guide_LevelGrowth_Damage, 18},
      {Guide_StageClear, 35},
      {Guide_Dungeon_Tower, 1},
      {Guide_RuneGrowth_LevelUpAny, 1},
      {Guide_GoldGrowth_Damage, 250},
      {Guide_StageClear, 45},
      {Guide_StageClear, 50},
      {Guide_Gacha_Ring, 40},
      {Guide_StageClear, 60},
      {Guide_PromotionGrowth_Promotion, 2},
  };
  return chain;
}

// A fixed record like the chain above. Some tasks repeat in it: Guide_Equipment_GradeUp with 1
// stands at 21, 25, 32 and 44, and only the order of occurrence tells these apart.
const std::vector<GuideTask>& ChainOf71Tasks() {
  using enum Enum_GuideType;
  static const std::vector<GuideTask> chain = {
      {Guide_Raxen_Auto, 1},
      {Guide_GoldGrowth_Damage, 5},
      {Guide_GoldGrowth_Health, 5},
      {Guide_GoldGrowth_Damage, 10},
      {Guide_Battle_BossChallenge, 1},
      {Guide_StageClear, 1},
      {Guide_Monster, 20},
      {Guide_GoldGrowth_Health, 15},
      {Guide_StageClear, 3},
      {Guide_Gacha_Weapon, 10},
      {Guide_Equipment_Equip, 1},
      {Guide_Equipment_LevelUp, 3},
      {Guide_Gacha_Gauntlet, 10},
      {Guide_Equipment_Recommend_main, 1},
      {Guide_LevelGrowth_Damage, 3},
      {Guide_Gacha_Ring, 10},
      {Guide_Equipment_Recommend_tab, 1},
      {Guide_Gacha_Skill, 10},
      {Guide_Skill_Equip, 1},
      {Guide_Skill_Auto, 1},
      {Guide_Gacha_Weapon, 20},
      {Guide_Equipment_GradeUp, 1},
      {Guide_Equipment_LevelUp, 10},
      {Guide_StageClear, 5},
      {Guide_Gacha_Weapon, 30},
      {Guide_Equipment_GradeUp, 1},
      {Guide_Gacha_Gauntlet, 20},
      {Guide_Equipment_Recommend_tab, 1},
      {Guide_Equipment_LevelUp, 10},
      {Guide_GoldGrowth_Health, 40},
      {Guide_StageClear, 7},
      {Guide_Dungeon_Goblin, 1},
      {Guide_Equipment_GradeUp, 1},
      {Guide_Gacha_Weapon, 40},
      {Guide_Equipment_Recommend_tab, 1},
      {Guide_Monster, 100},
      {Guide_GoldGrowth_Damage, 70},
      {Guide_Gacha_Ring, 20},
      {Guide_Equipment_LevelUp, 10},
      {Guide_StageClear, 9},
      {Guide_Gacha_Ring, 30},
      {Guide_Equipment_Recommend_tab, 1},
      {Guide_StageClear, 10},
      {Guide_Gacha_Weapon, 50},
      {Guide_Equipment_GradeUp, 1},
      {Guide_Equipment_LevelUp, 10},
      {Guide_StageClear, 14},
      {Guide_Dungeon_Cave, 1},
      {Guide_GoldGrowth_Health, 80},
      {Guide_Equipment_Promotion, 1},
      {Guide_Gacha_Weapon, 70},
      {Guide_Monster, 200},
      {Guide_StageClear, 18},
      {Guide_Dungeon_BlackDragon, 1},
      {Guide_StageClear, 20},
      {Guide_PromotionGrowth_LevelUpAll, 1},
      {Guide_PromotionGrowth_BattleEnter, 1},
      {Guide_PromotionGrowth_Promotion, 1},
      {Guide_PromotionGrowth_Dice, 1},
      {Guide_Gacha_Skill, 40},
      {Guide_StageClear, 28},
      {Guide_LevelGrowth_Damage, 18},
      {Guide_StageClear, 35},
      {Guide_Dungeon_Tower, 1},
      {Guide_RuneGrowth_LevelUpAny, 1},
      {Guide_GoldGrowth_Damage, 250},
      {Guide_StageClear, 45},
      {Guide_StageClear, 50},
      {Guide_Gacha_Ring, 40},
      {Guide_StageClear, 60},
      {Guide_PromotionGrowth_Promotion, 2},
  };
  return chain;
}

}  // namespace

void GuideTask::Describe(SaveArchive& archive) {
  STORED(type);
  STORED(requireProgress);
}

std::vector<GuideTask> TasksOf(const std::vector<SpecGuideQuest>& chain) {
  std::vector<GuideTask> tasks;
  tasks.reserve(chain.size());
  for (const SpecGuideQuest& row : chain) tasks.push_back({row.type, row.requireProgress});
  return tasks;
}

const std::vector<GuideTask>& ChainBeforeRecords(double writtenAt) {
  // A time equal to kChainOf71TasksSince already means 71 tasks, and a time of 0 means 52.
  return writtenAt < kChainOf71TasksSince ? ChainOf52Tasks() : ChainOf71Tasks();
}

GuidePlace CarryOver(const GuidePlace& place, const std::vector<GuideTask>& from, const std::vector<GuideTask>& to) {
  const std::vector<int> match = Match(from, to);
  // A position outside the chain is brought into range. One equal to the chain's size means that
  // every task is finished.
  const int stood = std::clamp(place.index, 0, CountOf(from));

  std::vector<bool> done(to.size(), false);
  // Ignores positions outside `from`, which `match` has no entry for, and tasks that `to` no
  // longer has.
  const auto markDone = [&](int at) {
    if (at >= 0 && at < CountOf(from) && match[at] >= 0) done[match[at]] = true;
  };
  for (int at = 0; at < stood; ++at) markDone(at);
  for (int at : place.doneAhead) {
    // The current task is never marked done, even if the list names it, and earlier ones were
    // marked by the loop above.
    if (at > stood) markDone(at);
  }

  GuidePlace carried;
  // From 52 tasks to 71, a player on Guide_Equipment_GradeUp at 24 lands on 21 with his progress.
  // The stage 5, health 40, stage 7 and goblin tasks that he has done now lie ahead, so doneAhead
  // becomes 23, 29, 30 and 31.
  if (stood < CountOf(from) && match[stood] >= 0) {
    carried.index = match[stood];
    carried.progress = place.progress;
  } else {
    // The current task is gone or the chain was finished, so the search goes back to the nearest
    // earlier task that still exists. From 52 tasks to 71, Guide_StageClear 12 at 27 has no
    // partner; the task before it maps to 36, so the player stands on 37 with progress 0.
    int after = 0;
    for (int at = stood - 1; at >= 0; --at) {
      if (match[at] >= 0) {
        after = match[at] + 1;
        break;
      }
    }
    // May run up to the size of `to`, which means finished: whoever completed all 52 tasks arrives
    // at 71 in the longer chain.
    carried.index = after;
    while (carried.index < CountOf(to) && done[carried.index]) ++carried.index;
  }
  // Collected in ascending order, which the binary search in GuideData::IsClear and the skipping
  // in TryClearGuide rely on.
  for (int at = carried.index + 1; at < CountOf(to); ++at) {
    if (done[at]) carried.doneAhead.push_back(at);
  }
  return carried;
}

}  // namespace raxen
