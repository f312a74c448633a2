/*
 * Keeps quest progress and claim flags in lists that run parallel to the spec rows, and turns
 * finished quests into rewards. Progress arrives through ProgressQuest, from the tick and from
 * daily and weekly claims as well as from outside callers. A claim passes IsEnableClear, then
 * ConsumeQuestProgress, which changes the lists, and then RewardManager, which grants. Initialize
 * has to pad the lists before that, because they are indexed with at().
 */
#include "gamedata/save/quest_data.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

using enum Enum_QuestType;

// The order is a priority: GetCurrentShownQuest offers a claimable daily quest before a weekly
// one, and a weekly one before a loop. ProgressQuest dereferences each kind's list unchecked, so a
// kind for which GetProgress returns null must not be added.
constexpr Enum_QuestType kQuestTypes[] = {Daily, Weekly, Loop};

const SpecView<SpecQuest>& Rows(Enum_QuestType type) {
  static const SpecView<SpecQuest> kNoRows;
  const SpecView<SpecQuest>* rows = SpecDataManager::Instance().GetSpecQuest(type);
  return rows ? *rows : kNoRows;
}

template <class... Lists>
void PadToRows(Enum_QuestType type, Lists&... lists) {
  (PadTo(lists, Rows(type).size()), ...);
}

// Zeroes the values but keeps the lengths, so that at() still finds a slot for each row after a
// reset.
template <class... Lists>
void ResetLists(Lists&... lists) {
  (lists.assign(lists.size(), {}), ...);
}

// Sums rewards of the same type and index into the first such entry: 100 and then 50 of one
// currency become a single 150.
void Merge(std::vector<Reward>& rewards, const Reward& reward) {
  const auto same = std::ranges::find_if(rewards, [&](const Reward& other) {
    return other.EnumRewardType == reward.EnumRewardType && other.Index == reward.Index;
  });
  if (same == rewards.end()) {
    rewards.push_back(reward);
  } else {
    same->Amount += reward.Amount;
  }
}

}  // namespace

// The member names become the JSON keys. After a rename the old key is ignored and the new one is
// absent, so the stored value would be lost.
void QuestData::Describe(SaveArchive& archive) {
  STORED(DailyProgress);
  STORED(DailyClear);
  STORED(DailyADClaim);
  STORED(WeeklyProgress);
  STORED(WeeklyClear);
  STORED(WeeklyADClaim);
  STORED(LoopProgress);
}

void QuestData::Initialize() {
  PadToRows(Daily, DailyProgress, DailyClear, DailyADClaim);
  PadToRows(Weekly, WeeklyProgress, WeeklyClear, WeeklyADClaim);
  PadToRows(Loop, LoopProgress);
  // Registered after the padding, since each tick runs ProgressQuest over these lists.
  TimeManager::Instance().AddOnTickCallback(*this);
}

// Loop progress is in neither this reset nor the weekly one, so it carries over.
void QuestData::OnNextDay() { ResetLists(DailyProgress, DailyClear, DailyADClaim); }

void QuestData::OnNextWeek() { ResetLists(WeeklyProgress, WeeklyClear, WeeklyADClaim); }

void QuestData::Tick() { ProgressQuest(Enum_QuestTrigger::SessionTime, 1); }

void QuestData::ProgressQuest(Enum_QuestTrigger trigger, int count) {
  for (Enum_QuestType type : kQuestTypes) {
    std::vector<int>& progress = *GetProgress(type);
    for (const SpecQuest* quest : Rows(type)) {
      if (quest->trigger != trigger) continue;
      // The slot is chosen by fieldID, while claims look progress up by row position, so the two
      // must agree. Counting goes on past the requirement, which is what lets a loop quest pay
      // several times at once.
      int& slot = progress.at(quest->fieldID);
      slot = SaturatingAdd(slot, count);
    }
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
}

std::vector<const SpecQuest*> QuestData::GetQuestListWithTrigger(Enum_QuestType type, Enum_QuestTrigger trigger) const {
  std::vector<const SpecQuest*> quests = Rows(type);
  std::erase_if(quests, [&](const SpecQuest* quest) { return quest->trigger != trigger; });
  return quests;
}

std::vector<int>* QuestData::GetProgress(Enum_QuestType type) {
  if (type == Daily) return &DailyProgress;
  if (type == Weekly) return &WeeklyProgress;
  return type == Loop ? &LoopProgress : nullptr;
}

int QuestData::GetProgress(Enum_QuestType type, int index) const {
  if (type == Daily) return DailyProgress.at(index);
  if (type == Weekly) return WeeklyProgress.at(index);
  return type == Loop ? LoopProgress.at(index) : 0;
}

// A loop quest is never claimed; its counter alone decides whether it can be cleared again.
bool QuestData::IsClaimed(Enum_QuestType type, int questIndex) const {
  if (type == Daily) return DailyClear.at(questIndex);
  return type == Weekly && WeeklyClear.at(questIndex);
}

bool QuestData::IsEnableClear(Enum_QuestType type, int index) const {
  const SpecView<SpecQuest>& rows = Rows(type);
  // Has to come first: at() below throws on a bad index. It also turns away kinds without rows.
  if (!HasIndex(rows, index)) return false;
  return !IsClaimed(type, index) && GetProgress(type, index) >= rows[index]->requireProgress;
}

int QuestData::FindClaimable(Enum_QuestType type) const {
  const int count = CountOf(Rows(type));
  for (int index = 0; index < count; ++index) {
    if (IsEnableClear(type, index)) return index;
  }
  return -1;
}

bool QuestData::IsEnableClearExist(Enum_QuestType type) const { return FindClaimable(type) >= 0; }

std::pair<Enum_QuestType, int> QuestData::GetCurrentShownQuest() const {
  for (Enum_QuestType type : kQuestTypes) {
    if (const int index = FindClaimable(type); index >= 0) return {type, index};
  }
  // Also the answer when nothing can be claimed, so the result does not prove that the quest is
  // finished.
  return {Loop, 0};
}

// Does not check that the quest can be claimed; both TryClear methods do that beforehand.
Reward QuestData::ConsumeQuestProgress(Enum_QuestType type, int index) {
  const SpecQuest& quest = *Rows(type).at(index);
  int times = 1;
  if (type == Loop) {
    int& progress = LoopProgress.at(index);
    if (quest.requireProgress > 0) {
      // With a requirement of 10 and progress of 37, this pays 3 times and leaves 7. A requirement
      // of zero skips the division, pays once and leaves the counter alone.
      times = std::max(1, progress / quest.requireProgress);
      progress = SaturatingAdd(progress, -quest.requireProgress * times);
    }
  } else {
    (type == Daily ? DailyClear : WeeklyClear).at(index) = true;
    // A claim is itself an action that quests can count, so it may make another one claimable.
    // TryClearAllQuest picks that one up in the same pass if its row comes later.
    ProgressQuest(type == Daily ? Enum_QuestTrigger::ClearDaily : Enum_QuestTrigger::ClearWeekly, 1);
  }
  return Reward(quest.rewardType, quest.rewardIndex, static_cast<double>(quest.rewardCount) * times);
}

bool QuestData::TryClearQuest(Enum_QuestType type, int index) {
  if (!IsEnableClear(type, index)) return false;
  // Consumed before the grant, so that a save started by the grant already holds the claim.
  const Reward reward = ConsumeQuestProgress(type, index);
  RewardManager::TryConsume(reward, true);
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
  SendLogEvent(type, index, reward);
  return true;
}

void QuestData::TryClearAllQuest(Enum_QuestType type) {
  // Gems among the rewards start a save that holds every claim, so it has to hold the currencies after them too.
  const SaveBatch batch;
  std::vector<Reward> rewards;
  for (int index = 0; index < CountOf(Rows(type)); ++index) {
    if (!IsEnableClear(type, index)) continue;
    const Reward reward = ConsumeQuestProgress(type, index);
    Merge(rewards, reward);
    // Logs the quest's own reward, not the merged sum, so each event carries the amount of one
    // quest.
    SendLogEvent(type, index, reward);
  }
  RewardManager::TryConsume(rewards, true);
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
}

void QuestData::SendLogEvent(Enum_QuestType type, int index, const Reward& reward) const {
  Analytics().QUEST_COMPLETED(EnumUtils::ToEnumString(type), index);
  if (reward.EnumRewardType != Enum_RewardType::Currency) return;

  const int amount = Saturate<int>(reward.Amount);
  const std::string detail = Format("Quest_{0}", type);
  if (reward.IsCurrency(Enum_CurrencyType::Gem)) {
    Analytics().HARD_CURRENCY_EARNED(amount, "Quest", detail);
  } else {
    const std::string currency = EnumUtils::ToEnumString(static_cast<Enum_CurrencyType>(reward.Index));
    Analytics().SOFT_CURRENCY_EARNED(amount, currency, "-", "Quest", detail);
  }
}

}  // namespace raxen
