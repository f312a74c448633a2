#pragma once

#include <vector>

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// One loadout: four active and four passive slots, each holding a skill index or kEmptySlot.
struct SkillPreset {
  static constexpr int kSlotCount = 4;
  static constexpr int kEmptySlot = -1;

  std::vector<int> ActiveEquippedIndex = std::vector<int>(kSlotCount, kEmptySlot);
  std::vector<int> PassiveEquippedIndex = std::vector<int>(kSlotCount, kEmptySlot);

  void Describe(SaveArchive& archive);
};

/// The save part of the skills: each skill's level and spare copies, and the four loadouts. The first copy of a skill
/// is spent at once on level 1, which is what owning it means. A preset index out of range stands for preset 0; a
/// skill or slot index out of range throws std::out_of_range and changes nothing.
class SkillData final : public SaveDataBase {
 public:
  static constexpr int kPresetCount = 4;

  std::vector<int> Levels;
  std::vector<int> Counts;
  std::vector<SkillPreset> SkillPresets;
  int CurrentPresetIndex = 0;

  void Initialize() override;
  void Describe(SaveArchive& archive) override;

  bool TryChangePreset(int presetIndex);
  const std::vector<int>& GetEquippedIndex(bool isPassive) const;
  const std::vector<int>& GetEquippedIndexByPreset(bool isPassive, int presetIndex) const;

  /// Moves the skill into a slot. Ownership and the slot's lock are the caller's to test: see GetEmptySlotIndex.
  void TryEquip(int index, int changeSlotIndex, int selectedPreset);
  void TryUnEquip(int index, int presetIndex);
  void TryAllUnEquip(bool isPassive);

  /// Puts the new skill in the old one's slot. If the new one was equipped too, the old one takes its slot.
  void TrySwapSkill(bool isPassive, int selectedPreset, int oldSkillIndex, int newSkillIndex);

  bool IsEquipped(int index) const { return IsEquippedByPreset(index, CurrentPresetIndex); }
  bool IsEquippedByPreset(int index, int presetIndex) const;

  /// 1 or 0, as the progress of the guide that asks for an equipped skill.
  int IsAnySkillEquipped() const;

  /// Two slots are open from the start, and each promotion opens another.
  bool IsSlotUnlock(int slotIndex) const;

  /// A stricter rule, which opens active slots by promotion and passive ones by user level.
  bool IsSlotUnlock(int slotIndex, bool isPassiveSlot) const;

  /// The first open and empty slot that could take the skill, or -1.
  int GetEmptySlotIndex(int index, int selectedPreset) const;

  static constexpr int GetSkillMaxLevel() { return 20; }

  /// In copies of the skill.
  int GetLevelUpCost(int index) const;

  /// Skills are never forged.
  static constexpr int GetForgedLevelUpCost(int /*index*/) { return 0; }

  bool IsEnableLevelUp(int index) const;
  bool IsEnableLevelUpExist(bool isPassive) const;

  /// One level, without the refresh and the quest progress of TryLevelUp.
  bool LevelUp(int index);
  bool TryLevelUp(int index);
  bool TryLevelUpAll();

  /// Grants nothing for an index outside the list or a count below 1.
  void AddSkill(int index, int rewardCount);
  void AddSkillList(const std::vector<int>& list);

  bool IsCooldownSkillExist() const;

 protected:
  eDataType DataType() const override { return eDataType::SKILL; }

 private:
  std::vector<int>& Slots(bool isPassive, int presetIndex);
  void AddCopies(int index, int count);
};

}  // namespace raxen
