/*
 * Banks copies of skills, turns them into levels and edits the loadouts. Copies gather in Counts
 * through AddSkill and AddSkillList and are spent by LevelUp, which single, bulk and first-copy
 * level-ups share. Loadout edits go through Slots. Initialize has to run before the rest, which
 * count on a level and a count for each table row and on at least one preset.
 */
#include "gamedata/progression/skill_data.h"

#include <algorithm>
#include <utility>

#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/battle_port.h"
#include "gamedata/progression/counters.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr int kEmptySlot = SkillPreset::kEmptySlot;

const std::vector<SpecSkill>& Skills() { return SpecDataManager::Instance().GetSpecSkill(); }

void RaiseRefresh() { RefreshEvent::Trigger(Enum_RefreshEventType::Skill); }

void AnnounceLevels(int count) {
  RaiseRefresh();
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::LevelUpSkill, count);
}

/// Whether some skill in the preset passes `test`, which is given its index and whether it is passive.
template <class Test>
bool AnyEquipped(const SkillData& data, int presetIndex, Test test) {
  for (bool isPassive : {false, true}) {
    for (int index : data.GetEquippedIndexByPreset(isPassive, presetIndex)) {
      // Empty slots are skipped, so -1 never counts as equipped.
      if (index >= 0 && test(index, isPassive)) return true;
    }
  }
  return false;
}

}  // namespace

void SkillPreset::Describe(SaveArchive& archive) {
  STORED(ActiveEquippedIndex);
  STORED(PassiveEquippedIndex);
}

void SkillData::Initialize() {
  PadTo(Levels, Skills().size());
  PadTo(Counts, Levels.size());
  PadTo(SkillPresets, kPresetCount);
  for (SkillPreset& preset : SkillPresets) {
    for (std::vector<int>* slots : {&preset.ActiveEquippedIndex, &preset.PassiveEquippedIndex}) {
      // A stored list of another length is cut or filled up: {5, 7} becomes {5, 7, -1, -1}.
      slots->resize(SkillPreset::kSlotCount, kEmptySlot);
    }
  }
}

void SkillData::Describe(SaveArchive& archive) {
  STORED(Levels);
  STORED(Counts);
  STORED(SkillPresets);
  STORED(CurrentPresetIndex);
}

bool SkillData::TryChangePreset(int presetIndex) {
  if (!HasIndex(SkillPresets, presetIndex)) return false;
  CurrentPresetIndex = presetIndex;
  RaiseRefresh();
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
  return true;
}

const std::vector<int>& SkillData::GetEquippedIndex(bool isPassive) const {
  return GetEquippedIndexByPreset(isPassive, CurrentPresetIndex);
}

const std::vector<int>& SkillData::GetEquippedIndexByPreset(bool isPassive, int presetIndex) const {
  const SkillPreset& preset = SkillPresets.at(HasIndex(SkillPresets, presetIndex) ? presetIndex : 0);
  return isPassive ? preset.PassiveEquippedIndex : preset.ActiveEquippedIndex;
}

std::vector<int>& SkillData::Slots(bool isPassive, int presetIndex) {
  // Reuses the getter for its fallback to preset 0. This method is not const, so the lists it
  // reaches may be written.
  return const_cast<std::vector<int>&>(GetEquippedIndexByPreset(isPassive, presetIndex));
}

void SkillData::TryEquip(int index, int changeSlotIndex, int selectedPreset) {
  std::vector<int>& slots = Slots(Skills().at(index).isPassive, selectedPreset);
  // The slot is looked up before anything is written, so a bad slot index throws with the preset
  // unchanged. Clearing the skill's old slot keeps it from sitting in two: moving 5 to slot 2
  // turns {5, 7, -1, -1} into {-1, 7, 5, -1}.
  int& target = slots.at(changeSlotIndex);
  std::ranges::replace(slots, index, kEmptySlot);
  target = index;
  RaiseRefresh();
}

void SkillData::TryUnEquip(int index, int presetIndex) {
  if (!IsEquippedByPreset(index, presetIndex)) return;
  std::ranges::replace(Slots(Skills().at(index).isPassive, presetIndex), index, kEmptySlot);
  RaiseRefresh();
}

void SkillData::TryAllUnEquip(bool isPassive) {
  std::ranges::fill(Slots(isPassive, CurrentPresetIndex), kEmptySlot);
  RaiseRefresh();
}

void SkillData::TrySwapSkill(bool isPassive, int selectedPreset, int oldSkillIndex, int newSkillIndex) {
  std::vector<int>& slots = Slots(isPassive, selectedPreset);
  const auto target = std::ranges::find(slots, oldSkillIndex);
  if (target == slots.end()) return;

  // Both positions are found before either is written: swapping 3 for 8 turns {3, 8, -1, -1} into
  // {8, 3, -1, -1}. A new index of kEmptySlot just clears the old skill's slot; without the test,
  // the old skill would move to an empty slot instead.
  const auto previous = std::ranges::find(slots, newSkillIndex);
  if (newSkillIndex != kEmptySlot && previous != slots.end()) *previous = oldSkillIndex;
  *target = newSkillIndex;
  RaiseRefresh();
}

bool SkillData::IsEquippedByPreset(int index, int presetIndex) const {
  return AnyEquipped(*this, presetIndex, [index](int equipped, bool) { return equipped == index; });
}

int SkillData::IsAnySkillEquipped() const {
  return AnyEquipped(*this, CurrentPresetIndex, [](int, bool) { return true; }) ? 1 : 0;
}

bool SkillData::IsCooldownSkillExist() const {
  return AnyEquipped(*this, CurrentPresetIndex,
                     [](int index, bool isPassive) { return Battles().IsSkillCoolingDown(index, isPassive); });
}

bool SkillData::IsSlotUnlock(int slotIndex) const {
  // Slot 1 asks for promotion level 0, slot 2 for 1 and slot 3 for 2.
  return slotIndex <= 0 || PlayerDataManager::PromotionData().CurrentPromotionLevel() >= slotIndex - 1;
}

bool SkillData::IsSlotUnlock(int slotIndex, bool isPassiveSlot) const {
  // Passive slots 1, 2 and 3 open at user levels 100, 300 and 500. The product is taken in 64 bits
  // so that a large index can't overflow.
  return isPassiveSlot ? PlayerDataManager::UserData().level >= std::int64_t{200} * slotIndex - 100
                       : PlayerDataManager::PromotionData().CurrentPromotionLevel() >= slotIndex;
}

int SkillData::GetEmptySlotIndex(int index, int selectedPreset) const {
  const std::vector<int>& slots = GetEquippedIndexByPreset(Skills().at(index).isPassive, selectedPreset);
  for (int slot = 0; slot < CountOf(slots); ++slot) {
    if (slots[slot] == kEmptySlot && IsSlotUnlock(slot)) return slot;
  }
  return -1;
}

int SkillData::GetLevelUpCost(int index) const {
  const int level = Levels.at(index);
  if (level <= 0) return 1;
  // Going up from level 3 takes 3 copies at grade SR or above and 6 below it.
  return Skills().at(index).grade >= Enum_ItemGrade::SR ? level : Saturate<int>(std::int64_t{2} * level);
}

bool SkillData::IsEnableLevelUp(int index) const {
  // The table is tested first because TryLevelUpAll walks Levels, and an index without a row has
  // to give false, not throw in GetLevelUpCost.
  return HasIndex(Skills(), index) && Levels.at(index) < GetSkillMaxLevel() &&
         Counts.at(index) >= GetLevelUpCost(index);
}

bool SkillData::IsEnableLevelUpExist(bool isPassive) const {
  const std::vector<SpecSkill>& skills = Skills();
  for (int index = 0; index < CountOf(skills); ++index) {
    if (skills[index].isPassive == isPassive && IsEnableLevelUp(index)) return true;
  }
  return false;
}

bool SkillData::LevelUp(int index) {
  if (!IsEnableLevelUp(index)) return false;
  // The cost grows with the level, so it is paid before the level rises.
  Counts[index] -= GetLevelUpCost(index);
  ++Levels[index];
  Analytics().SKILL_EARNED(index, Levels[index], "Skill");
  return true;
}

bool SkillData::TryLevelUp(int index) {
  if (!LevelUp(index)) return false;
  AnnounceLevels(1);
  return true;
}

bool SkillData::TryLevelUpAll() {
  // Each skill climbs until its copies or levels run out. Below SR, level 1 with 7 copies pays 2,
  // then 4, and stops at level 3 with 1 left. The quest gets the total in one step.
  int gained = 0;
  for (int index = 0; index < CountOf(Levels); ++index) {
    while (LevelUp(index)) ++gained;
  }
  if (gained > 0) AnnounceLevels(gained);
  return gained > 0;
}

void SkillData::AddSkill(int index, int rewardCount) {
  if (HasIndex(Counts, index) && rewardCount > 0) AddCopies(index, rewardCount);
  RaiseRefresh();
}

void SkillData::AddSkillList(const std::vector<int>& list) {
  for (int index : list) AddCopies(index, 1);
  RaiseRefresh();
}

void SkillData::AddCopies(int index, int count) {
  Increase(Counts.at(index), count);
  // Only a skill still at level 0 goes on to level up and raise the alarm. It gains one level
  // however many copies came: 5 copies leave level 1 and 4 spare.
  if (Levels.at(index) > 0) return;
  TryLevelUp(index);
  AlarmManager::Instance().EnableSkillAlarm(index);
}

}  // namespace raxen
