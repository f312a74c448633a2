#pragma once

#include <vector>

#include "gamedata/progression/equipment_type_data.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The save part of the four kinds of equipment. `Stat` holds what owning the items gives; the equipped items' main
/// stats are factors that the player's damage and health formulas read for themselves.
///
/// Level-ups and forges alternate: ten levels, then a forge that opens the next ten. The operations here only test the
/// price; their caller picks the next step with IsForgeNext and stops at IsMaxLevel.
class EquipmentData final : public StatDataBase {
 public:
  static constexpr int kMaxLevel = 100;
  static constexpr int kMaxForgedLevel = 10;
  static constexpr int kLevelsPerForge = 10;

  /// The copies that merge into one copy of the next item.
  static constexpr int kGradeUpCost = 5;

  void Initialize() override;
  void CalculateStat() override;
  void Describe(SaveArchive& archive) override;

  /// The bonuses of the sets of which two or more pieces are worn, as of the last CalculateStat.
  const class Stat& SetBonusStat() const { return _setBonusStat; }

  /// Null for a value outside the four kinds, for which every other operation throws std::out_of_range.
  EquipmentTypeData* GetEquipmentDataByType(Enum_EquipmentType type);
  const EquipmentTypeData* GetEquipmentDataByType(Enum_EquipmentType type) const;

  int GetLevel(Enum_EquipmentType type, int index) const { return Kind(type).GetLevel(index); }
  int GetForgedLevel(Enum_EquipmentType type, int index) const { return Kind(type).GetForgedLevel(index); }
  int GetCount(Enum_EquipmentType type, int index) const { return Kind(type).GetCount(index); }
  int GetEquippedIndex(Enum_EquipmentType type) const { return Kind(type).EquippedIndex(); }
  bool IsMaxLevel(Enum_EquipmentType type, int index) const;
  bool IsForgeNext(Enum_EquipmentType type, int index) const;

  /// In enchant stones.
  int GetLevelUpCost(Enum_EquipmentType type, int index) const;
  bool IsEnableLevelUp(Enum_EquipmentType type, int index) const;
  bool TryLevelUp(Enum_EquipmentType type, int index);

  /// In equipment promotion stones.
  int GetForgedLevelUpCost(Enum_EquipmentType type, int index) const;
  bool IsEnableForgedLevelUp(Enum_EquipmentType type, int index) const;
  bool TryForgedLevelUp(Enum_EquipmentType type, int index);

  /// Never true for the last item of a kind, which has nothing to become. Every red dot of merging asks this, so that
  /// none lights for copies that no tap can merge.
  bool IsEnableGradeUp(Enum_EquipmentType type, int index) const;
  bool IsEnableGradeExist(Enum_EquipmentType type) const;

  /// Makes `promotionCount` copies of the next item. Refuses a count below 1 or beyond the copies held.
  bool TryGradeUp(Enum_EquipmentType type, int index, int promotionCount);

  /// Merges from the lowest item upward, so that what is made is merged again. Always true.
  bool TryAllGradeUp(Enum_EquipmentType type);

  /// The way of a reward: no event and no notice.
  void AddEquipment(Enum_EquipmentType type, int index, int amount);

  /// The way of a summon: one copy for each entry, then the notice and the refresh, once.
  void AddEquipmentList(Enum_EquipmentType type, const std::vector<int>& list);

  bool TryEquip(Enum_EquipmentType type, int index);

  /// The owned item whose main stat is highest and no lower than the equipped one's, or -1. Ties go to the later item.
  int GetBetterEquipmentIndex(Enum_EquipmentType type) const;
  bool IsBetterEquipmentExist() const;
  bool TryEquipRecommendEquipment();

  /// Shows the new-equipment notice when a higher item is owned than the equipped one. Returns whether it did.
  bool FindBetterEquipment(Enum_EquipmentType type) const;

  EquipmentDiceStatContainer& GetDiceStatContainer(Enum_EquipmentType type, int equipmentIndex);
  int GetDiceStatRollCost(Enum_EquipmentType type, int equipmentIndex);
  bool TryRollDiceStat(Enum_EquipmentType type, int equipmentIndex);

 protected:
  eDataType DataType() const override { return eDataType::EQUIPMENT; }

 private:
  EquipmentTypeData& Kind(Enum_EquipmentType type);
  const EquipmentTypeData& Kind(Enum_EquipmentType type) const;

  /// What follows every improvement of an item: the screens, the stats, then the quests.
  void FinishUpgrade(Enum_QuestTrigger trigger, int count);

  EquipmentTypeData _weaponTypeData;
  EquipmentTypeData _ringTypeData;
  EquipmentTypeData _amuletTypeData;
  EquipmentTypeData _gauntletTypeData;
  class Stat _setBonusStat;
};

}  // namespace raxen
