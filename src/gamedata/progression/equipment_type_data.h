#pragma once

#include <vector>

#include "gamedata/progression/equipment_dice_stat.h"
#include "gamedata/save/stat.h"

namespace raxen {

struct SpecEquipment;

/// The player's items of one kind, in lists by item index. An item is owned from level 1 on, whatever copies are left.
/// The plain getters throw std::out_of_range for an index outside the lists.
class EquipmentTypeData {
 public:
  /// Binds the kind's rows and pads the lists to them.
  void Initialize(Enum_EquipmentType type);

  int Count() const { return static_cast<int>(_specEquipments.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  bool IsOwned(int index) const { return Contains(index) && _levels[index] > 0; }
  const SpecEquipment& GetSpec(int index) const { return *_specEquipments.at(index); }

  /// -1 while nothing is equipped.
  int EquippedIndex() const { return _equippedIndex; }
  void SetEquippedIndex(int index) { _equippedIndex = index; }

  int GetLevel(int index) const { return _levels.at(index); }
  int GetForgedLevel(int index) const { return _forgedLevels.at(index); }
  int GetCount(int index) const { return _counts.at(index); }
  EquipmentDiceStatContainer& GetDiceStatContainer(int equipmentIndex) {
    return _diceStatContainers.at(equipmentIndex);
  }

  /// The highest owned index, -1 when nothing is owned.
  int GetHighestIndex() const;

  /// The first copy makes the item owned and flags it as new. An amount below 1 grants nothing.
  void AddEquipment(int index, int amount);

  /// False for an item that is not owned or already equipped.
  bool TryEquip(int index);

  /// Turns `count` times `gradeUpCost` copies of one item into `count` copies of another.
  void GradeUp(int preIndex, int nextIndex, int count, int gradeUpCost);
  void LevelUp(int index);
  void ForgedLevelUp(int index);

  /// The stats of every owned item, plus the options of the equipped one.
  const Stat& GetEquipmentOwnStat();

  /// A fraction; an item that is not owned counts as level 1, and an index outside the table gives 0.
  float GetEquipmentMainStat(int equipmentIndex) const;
  float GetEquipmentMainStat(int equipmentIndex, int level) const;
  float GetCurrentEquippedMainStat() const { return GetEquipmentMainStat(_equippedIndex); }

  void Describe(SaveArchive& archive);

 private:
  Enum_EquipmentType _type = Enum_EquipmentType::Weapon;
  std::vector<int> _levels;
  std::vector<int> _forgedLevels;
  std::vector<int> _counts;
  std::vector<EquipmentDiceStatContainer> _diceStatContainers;
  int _equippedIndex = -1;
  Stat _stat;
  std::vector<const SpecEquipment*> _specEquipments;
};

}  // namespace raxen
