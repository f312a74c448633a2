#pragma once

#include <optional>
#include <vector>

#include "gamedata/save/reward.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

struct SpecDungeonType;

/// The best score in each dungeon, and the ways into one: entering it, or sweeping it, which pays runs at the best
/// score without a battle. A dungeon's index is its row in the dungeon table.
class DungeonData final : public SaveDataBase {
 public:
  void Describe(SaveArchive& archive) override;
  void Initialize() override;

  const SpecDungeonType& GetDungeonData(int index) const;
  int GetDungeonCount() const;
  Enum_DungeonType GetDungeonType(int index) const;
  /// The ticket that enters the dungeon.
  Enum_CurrencyType GetCurrencyType(int index) const;

  /// A dungeon without floors always starts from the beginning, and its last floor is 0.
  bool HasFloors(int index) const;
  int GetLastFloor(int index) const;

  bool IsEnableToEnter(int index) const;
  /// Starts the dungeon's battle, which spends the ticket when it ends. Without a ticket it shows a warning. A floor
  /// that the dungeon does not have becomes the nearest that it has.
  bool TryEnter(int index, int level);
  bool ConsumeTicket(int index, int count);

  double GetHighestScore(int index) const;
  /// Keeps `score` if it is the best so far.
  void SetHighestScore(int index, double score);

  bool IsEnableToSweep(int index, int count) const;
  bool TrySweep(int index, int count);

  /// One of each thing that a dungeon pays, for display.
  std::vector<Reward> GetDungeonRewardList(Enum_DungeonType type) const;

  int GetSpawnCount(int /*index*/, int /*stage*/) const { return 10; }
  int GetEntranceLimitedLevel(int /*index*/) const { return 50; }
  std::optional<std::vector<int>> GetRewardCounts(int /*index*/, int /*stage*/) const { return std::nullopt; }

 protected:
  eDataType DataType() const override { return eDataType::DUNGEON; }

 private:
  std::vector<double> _highestScore;
};

}  // namespace raxen
