#pragma once

#include <utility>
#include <vector>

#include "gamedata/save/reward.h"
#include "gamedata/save/save_data_base.h"
#include "gamedata/save/tick_listener.h"

namespace raxen {

struct SpecQuest;

/// Counts the player's actions against the daily, weekly and loop quests, and pays those that are claimed.
/// A quest's index is its position among the rows of its kind. Monthly and None have no quests.
class QuestData final : public SaveDataBase, public TickListener {
 public:
  void Describe(SaveArchive& archive) override;
  void Initialize() override;
  void OnNextDay() override;
  void OnNextWeek();
  void Tick() override;

  /// Adds `count` to every quest that counts `trigger`.
  void ProgressQuest(Enum_QuestTrigger trigger, int count);

  std::vector<const SpecQuest*> GetQuestListWithTrigger(Enum_QuestType type, Enum_QuestTrigger trigger) const;
  int GetProgress(Enum_QuestType type, int index) const;
  /// The live list; null for a kind without quests.
  std::vector<int>* GetProgress(Enum_QuestType type);
  bool IsClaimed(Enum_QuestType type, int questIndex) const;
  bool IsEnableClear(Enum_QuestType type, int index) const;
  bool IsEnableClearExist(Enum_QuestType type) const;

  /// The quest that the guide panel shows once the guide chain is done.
  std::pair<Enum_QuestType, int> GetCurrentShownQuest() const;

  bool TryClearQuest(Enum_QuestType type, int index);
  void TryClearAllQuest(Enum_QuestType type);

  /// Marks a quest claimed and returns what it pays. A loop quest pays every whole multiple of its requirement.
  Reward ConsumeQuestProgress(Enum_QuestType type, int index);
  void SendLogEvent(Enum_QuestType type, int index, const Reward& reward) const;

  std::vector<int> DailyProgress;
  std::vector<bool> DailyClear;
  std::vector<bool> DailyADClaim;
  std::vector<int> WeeklyProgress;
  std::vector<bool> WeeklyClear;
  std::vector<bool> WeeklyADClaim;
  std::vector<int> LoopProgress;

 protected:
  eDataType DataType() const override { return eDataType::QUEST; }

 private:
  /// The position of the first quest of a kind that can be claimed, or -1.
  int FindClaimable(Enum_QuestType type) const;
};

}  // namespace raxen
