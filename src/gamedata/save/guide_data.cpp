/*
 * Leads the player along the guide chain of the spec tables, one current task at a time. Progress
 * is either counted by ProgressGuide or read from the part that the task concerns, and
 * TryClearGuide pays the reward and moves on. The save keeps the chain beside the position, so
 * that Initialize can carry the place over when the table has changed. Until Initialize has run,
 * the position counts along the saved chain and not the table, so the queries must come after it.
 */
#include "gamedata/save/guide_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/numeric.h"
#include "framework/inhouse/enum_utils.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/save_ledger.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// Enough for the first rolls of the option slot that the first promotion opens.
constexpr double kPromotionDice = 100;

/// The launch funnel counts the boot and the intro before the first task.
constexpr int kFirstFunnelStep = 6;

/// The tasks whose claim is reported as progress, as steps counted from kFirstMilestoneStep.
constexpr int kMilestones[] = {0, 2, 3, 7, 11, 13, 17, 23, 31};
constexpr int kFirstMilestoneStep = 3;

const std::vector<SpecGuideQuest>& Chain() { return SpecDataManager::Instance().GetSpecGuideQuest(); }

int GrowthLevel(Enum_UpgradeStat stat) { return PlayerDataManager::GoldGrowthData().GetLevel(stat); }
int SummonCount(Enum_GachaType type) { return PlayerDataManager::GachaData().GetGachaCount(type); }
int Rank() { return PlayerDataManager::PromotionData().CurrentPromotionLevel(); }

bool HasRolledFirstOption() {
  const auto& slots = PlayerDataManager::PromotionData().PromotionDiceStatContainer.DiceSlotList;
  return !slots.empty() && !slots.front().IsEmpty;
}

}  // namespace

void GuideData::Describe(SaveArchive& archive) {
  STORED(IntroWatched);
  STORED(CurrentGuideIndex);
  STORED(CurrentProgress);
  STORED(_adWatch);
  if (archive.IsReading()) {
    // Remembers whether the save held a chain, which decides both what Initialize starts from and
    // what is written back.
    _hasChain = STORED(GuideChain);
  } else if (_hasChain) {
    STORED(GuideChain);
  }
  // Until it is loaded, a part read without a chain is written as the build before wrote it, so that the save ledger
  // still knows it for one that this device sent.
  if (_hasChain) STORED(DoneAhead);
}

// Fills in a missing chain by the time of the part's last write, then translates the place into
// today's table. If the table has not changed, each task matches itself and the position stays the
// same.
void GuideData::Initialize() {
  // A fresh part has no chain yet, and the start of none is the start of any.
  if (!_hasChain) GuideChain = ChainBeforeRecords(SaveLedger::Stamp(ToStorageKey(DataType())));
  _hasChain = true;
  std::vector<GuideTask> today = TasksOf(Chain());
  // Worked out before GuideChain is replaced, because the index and the done positions still count
  // along the old chain.
  GuidePlace place = CarryOver({CurrentGuideIndex, CurrentProgress, DoneAhead}, GuideChain, today);
  GuideChain = std::move(today);
  CurrentGuideIndex = place.index;
  CurrentProgress = place.progress;
  DoneAhead = std::move(place.doneAhead);
}

const SpecGuideQuest* GuideData::CurrentGuide() const {
  return IsAllGuideFinish() ? nullptr : &Chain().at(CurrentGuideIndex);
}

bool GuideData::IsAllGuideFinish() const { return CurrentGuideIndex >= CountOf(Chain()); }

// Looks only at the first task of the type, so a type with several tasks is clear once the first
// is done. A type that the chain does not have counts as clear. The binary search needs DoneAhead
// in ascending order.
bool GuideData::IsClear(Enum_GuideType type) const {
  const auto& chain = Chain();
  const auto first = std::ranges::find(chain, type, &SpecGuideQuest::type);
  const int at = static_cast<int>(first - chain.begin());
  return first == chain.end() || at < CurrentGuideIndex || std::ranges::binary_search(DoneAhead, at);
}

void GuideData::ProgressGuide(Enum_GuideType guideType, int count) {
  const SpecGuideQuest* guide = CurrentGuide();
  // Progress for a task that is not the current one is dropped, not kept for later.
  if (!guide || guide->type != guideType) return;
  CurrentProgress = SaturatingAdd(CurrentProgress, count);
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

int GuideData::GetProgress() const {
  const SpecGuideQuest* guide = CurrentGuide();
  // No requirement exceeds this, yet IsEnableClear still answers false, as there is no task left
  // to claim.
  if (!guide) return std::numeric_limits<int>::max();

  using enum Enum_GuideType;
  // Types read from other parts can be met the moment their task comes up: with health growth
  // already at 45, a task that asks for 40 can be claimed at once. The default and the two cases
  // that fall back on CurrentProgress depend on calls to ProgressGuide.
  switch (guide->type) {
    case Guide_GoldGrowth_Damage:
      return GrowthLevel(Enum_UpgradeStat::attackLevel);
    case Guide_GoldGrowth_Health:
      return GrowthLevel(Enum_UpgradeStat::healthLevel);
    case Guide_Equipment_Equip:
      return PlayerDataManager::EquipmentData().GetEquippedIndex(Enum_EquipmentType::Weapon) > 0 ? 1 : CurrentProgress;
    case Guide_Gacha_Weapon:
      return SummonCount(Enum_GachaType::WeaponGacha);
    case Guide_Gacha_Ring:
      return SummonCount(Enum_GachaType::RingGacha);
    case Guide_Gacha_Gauntlet:
      return SummonCount(Enum_GachaType::GauntletGacha);
    case Guide_Gacha_Skill:
      return SummonCount(Enum_GachaType::SkillGacha);
    case Guide_LevelGrowth_Damage:
      return PlayerDataManager::StatGrowthData().GetLevel(0);
    case Guide_Skill_Equip:
      return PlayerDataManager::SkillData().IsAnySkillEquipped();
    case Guide_PromotionGrowth_LevelUpAll:
      // A player who has been promoted passes whatever IsEnableChallenge says, so the task cannot
      // block him afterwards.
      return Rank() > 0 || PlayerDataManager::PromotionData().IsEnableChallenge() ? 1 : 0;
    case Guide_PromotionGrowth_BattleEnter:
      return Rank() > 0 ? 1 : CurrentProgress;
    case Guide_PromotionGrowth_Promotion:
      return Rank();
    case Guide_PromotionGrowth_Dice:
      return HasRolledFirstOption() ? 1 : 0;
    case Guide_StageClear:
      return PlayerDataManager::StageData().HighestStageLevel;
    default:
      return CurrentProgress;
  }
}

bool GuideData::IsEnableClear() const {
  const SpecGuideQuest* guide = CurrentGuide();
  return guide && GetProgress() >= guide->requireProgress;
}

bool GuideData::TryClearGuide() {
  if (!IsEnableClear()) return false;
  const SpecGuideQuest& guide = *CurrentGuide();

  // The save that gems start waits for the chain to move on; otherwise it would hold them with the task still unpaid.
  const SaveBatch batch;
  _adWatch = false;
  const Reward reward(guide.rewardType, guide.rewardIndex, guide.rewardCount);
  RewardManager::TryConsume(reward, true);
  if (guide.type == Enum_GuideType::Guide_PromotionGrowth_Promotion) {
    PlayerDataManager::CurrencyData().Add(Enum_CurrencyType::Dice, kPromotionDice);
  }

  if (reward.IsCurrency(Enum_CurrencyType::Gem)) {
    Analytics().HARD_CURRENCY_EARNED(guide.rewardCount, "Quest", "Quest_Guide");
  }
  // The reports and TrySendHbxProgress read CurrentGuideIndex, so they must come before it moves
  // on. Claiming task 0 reports funnel step 6.
  Analytics().GUIDE_MISSION_CLEAR(guide.rewardCount, CurrentGuideIndex, EnumUtils::ToEnumString(guide.rewardType),
                                  guide.rewardIndex);
  Analytics().INITIAL_LAUNCH_FUNNEL(CurrentGuideIndex + kFirstFunnelStep);
  TrySendHbxProgress();

  ++CurrentGuideIndex;
  CurrentProgress = 0;
  // Passes over tasks done earlier, without paying them, and drops their entries. With DoneAhead
  // at 29, 30 and 31, claiming task 28 moves the index to 29 and then on to 32, leaving the list
  // empty.
  while (!DoneAhead.empty() && DoneAhead.front() <= CurrentGuideIndex) {
    if (DoneAhead.front() == CurrentGuideIndex) ++CurrentGuideIndex;
    DoneAhead.erase(DoneAhead.begin());
  }
  return true;
}

// Pays nothing. The done list is cleared because its entries would otherwise still make
// TryClearGuide skip tasks after the new position. The index must not be negative; the chain's
// size or more counts as finished.
void GuideData::MoveTo(int index) {
  CurrentGuideIndex = index;
  CurrentProgress = 0;
  DoneAhead.clear();
}

void GuideData::TrySendHbxProgress() const {
  const int* milestone = std::ranges::find(kMilestones, CurrentGuideIndex);
  if (milestone == std::end(kMilestones)) return;
  // The step follows from the place in the list, not from the task index: task 7 is the fourth
  // entry, so it reports 3 + 3 = 6.
  Analytics().PROGRESS(kFirstMilestoneStep + static_cast<int>(milestone - kMilestones));
}

}  // namespace raxen
