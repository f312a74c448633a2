#pragma once

#include <vector>

#include "gamedata/save/guide_chain.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

struct SpecGuideQuest;

/// Where the player stands in the chain of guide quests, which leads him through the game one task at a time.
class GuideData final : public SaveDataBase {
 public:
  void Describe(SaveArchive& archive) override;
  void Initialize() override;

  /// Null once the chain is finished.
  const SpecGuideQuest* CurrentGuide() const;
  bool IsAllGuideFinish() const;

  /// Whether the first task of that kind is behind the player, or the chain has none.
  bool IsClear(Enum_GuideType type) const;

  /// Counts an action, if it is the one that the current task asks for.
  void ProgressGuide(Enum_GuideType guideType, int count);

  /// Some tasks count actions and others read the state of the player. The largest int once the chain is finished.
  int GetProgress() const;
  bool IsEnableClear() const;

  /// Pays the current task, if it is done, and moves on to the next that is not done yet.
  bool TryClearGuide();

  /// Reports the current task if it is one of the chain's milestones.
  void TrySendHbxProgress() const;
  void OnAdWatch() { _adWatch = true; }

  /// Moves to a task of the chain as if every one before it were claimed and none after it.
  void MoveTo(int index);

  bool IntroWatched = false;
  int CurrentGuideIndex = 0;
  int CurrentProgress = 0;
  /// The chain that the positions count in. Loading a part written on another chain than today's carries its place
  /// over; a part stored without one counts in ChainBeforeRecords, and is stored again without one until it is loaded.
  std::vector<GuideTask> GuideChain;
  /// Positions after the current task whose tasks are done already; the chain passes over them.
  std::vector<int> DoneAhead;

 protected:
  eDataType DataType() const override { return eDataType::GUIDE; }

 private:
  bool _adWatch = false;
  /// False for a part read without a chain, which its time stamp in the save ledger names when it is loaded.
  bool _hasChain = true;
};

}  // namespace raxen
