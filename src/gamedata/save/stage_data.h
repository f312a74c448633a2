#pragma once

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// Where the player stands in the line of stages.
class StageData final : public SaveDataBase {
 public:
  void Describe(SaveArchive& archive) override;
  /// No battle could start on a stage that the table lacks, so the nearest one takes its place.
  void Initialize() override;

  /// Advances past stage `level`, whose boss was beaten.
  void StageClear(int level);

  /// Moves to another stage that has been reached, and starts its battle.
  bool TryStartStage(int index);

  /// The row of the stage table nearest to `level`.
  static int ClampToTable(int level);

  int StageLevel = 0;         ///< The stage being played.
  int HighestStageLevel = 0;  ///< The number of stages cleared: one past the table once the last is beaten.

 protected:
  eDataType DataType() const override { return eDataType::STAGE; }
};

}  // namespace raxen
