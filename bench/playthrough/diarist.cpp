/*
 * Keeps the running account of one day's play. OnFrame advances the diary's clock and books
 * currency changes on each frame; on every fifteenth it also notes milestones and, during the
 * opening, the time with nothing to buy. Lasting results go into the shared Diary, while the last
 * balances, the frame count and the idle time belong to one Diarist. Currency is measured by
 * comparing balances with those of the frame before, so no purchase has to report itself. CloseDay
 * adds the day's totals and prints them.
 */
#include "diarist.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/numeric.h"
#include "errands.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

using Saved = PlayerDataManager;

constexpr double kFrameSeconds = 1.0 / 60;
// At 60 frames a second this is a look every quarter of a second, which is also the step in which
// idle time is counted.
constexpr int kFramesPerLook = 15;

Diary::Amounts Balances() {
  Diary::Amounts balances;
  for (int i = 0; i < CountOf(balances); ++i) {
    balances[i] = Saved::CurrencyData().GetAmount(static_cast<Enum_CurrencyType>(i));
  }
  return balances;
}

double Sum(const Stat& stat) {
  double sum = 0;
  for (int i = 0; i < Stat::kCount; ++i) sum += stat[i];
  return sum;
}

double SumOfPromotionUpgrades() {
  double sum = 0;
  for (int i = 0; i < CountOf(SpecDataManager::Instance().GetSpecPromotionUpgrade()); ++i) {
    sum += Saved::PromotionData().GetUpgradeStatValue(i);
  }
  return sum;
}

/// As "item index/level" for each kind.
std::string DescribeWornItems() {
  std::vector<std::string> items;
  for (const Enum_EquipmentType kind : kEquipmentTypes) {
    const int worn = Saved::EquipmentData().GetEquippedIndex(kind);
    items.push_back(worn < 0 ? "-" : fmt::format("{}/{}", worn, Saved::EquipmentData().GetLevel(kind, worn)));
  }
  return fmt::to_string(fmt::join(items, " "));
}

}  // namespace

// Setting earned to spent plus balance keeps earned minus spent equal to what is held, across
// starts of the game: with 40 spent and 10 in hand, earned becomes 50.
Diarist::Diarist(Diary& diary) : _diary(diary), _balances(Balances()) {
  // The first day's keys are there before he earns anything.
  for (int i = 0; i < CountOf(_balances); ++i) _diary.earned[i] = _diary.spent[i] + _balances[i];
}

// The best stage is appended for the day, whereas growthBonuses is replaced, so it holds the sums
// of the last day closed.
void Diarist::CloseDay() {
  const int best = Saved::StageData().HighestStageLevel;
  _diary.bestStageByDay.push_back(best);
  _diary.growthBonuses = {{"gold", Sum(Saved::GoldGrowthData().Stat)},
                          {"mastery", Sum(Saved::StatGrowthData().Stat)},
                          {"awakening", SumOfPromotionUpgrades()},
                          {"options", Sum(Saved::PromotionData().PromotionDiceStatContainer.Stat())},
                          {"runes", Sum(Saved::RuneGrowthData().Stat)}};
  const DungeonData& dungeons = Saved::DungeonData();
  fmt::print(
      "day {:2}: stage {:3}, rank {}, level {:3}, attack level {:4}, worn {}, rune {:2}, goblins {}, cave {}, tower "
      "{}, "
      "task {}, power {:.2e}\n",
      _diary.now.day, best, Saved::PromotionData().CurrentPromotionLevel(), Saved::UserData().level,
      Saved::GoldGrowthData().attackLevel, DescribeWornItems(), Saved::RuneGrowthData().GetLevel(0),
      dungeons.GetHighestScore(0), dungeons.GetHighestScore(1), dungeons.GetHighestScore(3),
      Saved::GuideData().CurrentGuideIndex, Saved::PlayerDataContainer().GetPlayerPower());
  std::fflush(stdout);
}

void Diarist::OnFrame() {
  _diary.now.minute += kFrameSeconds / 60;
  CountCurrencies();
  if (++_frames % kFramesPerLook != 0) return;
  NoteMilestones();
  // NoteMilestones has to come first, as it sets introOver. Once the opening has passed, the
  // figures below keep their last values.
  if (!_diary.introOver || _diary.now.minute > _diary.introOver->minute + Diary::kOpeningMinutes) return;
  _diary.bestStageInFirstHalfHour = Saved::StageData().HighestStageLevel;
  _secondsWithNothingToBuy = HasSomethingToBuyOrClaim() ? 0 : _secondsWithNothingToBuy + kFramesPerLook * kFrameSeconds;
  _diary.longestWithNothingToBuy = std::max(_diary.longestWithNothingToBuy, _secondsWithNothingToBuy);
}

void Diarist::CountCurrencies() {
  const Diary::Amounts balances = Balances();
  for (int i = 0; i < CountOf(balances); ++i) {
    // What is seen is the net change of a frame: 30 gained and 50 paid within the same one are
    // booked as 20 spent.
    const double change = balances[i] - _balances[i];
    (change > 0 ? _diary.earned : _diary.spent)[i] += std::abs(change);
  }
  _balances = balances;
}

void Diarist::NoteMilestones() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  const int best = Saved::StageData().HighestStageLevel;
  const int rank = Saved::PromotionData().CurrentPromotionLevel();
  _diary.Reach(_diary.introOver, Saved::GuideData().IntroWatched);
  _diary.Reach(_diary.firstBoss, best >= 1);
  _diary.Reach(_diary.stage10, best >= 10);
  _diary.Reach(_diary.summonsOpen, ContentUnlockManager::Instance().IsUnlock(Enum_ContentType::Summon, true));
  _diary.Reach(_diary.firstPromotion, rank >= 1);
  _diary.Reach(_diary.guideDone, Saved::GuideData().IsAllGuideFinish());
  _diary.Reach(_diary.stage50, best >= 50);
  // Ranks count from 0: with 5 promotion rows the last rank is 4, and 4 + 1 meets the test.
  _diary.Reach(_diary.finished, best >= CountOf(spec.GetSpecStage()) && rank + 1 >= CountOf(spec.GetSpecPromotion()));
}

}  // namespace raxen
