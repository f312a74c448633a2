/*
 * Re-rolls the option slots of one item in exchange for dice. A roll checks that some slot is
 * unlocked, asks the player when a high grade would be lost, then pays and only then draws, so a
 * refused or unpaid roll changes no slot. The lock flags decide both the price and which slots
 * keep their option.
 */
#include "gamedata/progression/equipment_dice_stat.h"

#include <algorithm>

#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/weighted_draw.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

void EquipmentDiceStat::InitDiceStat(Enum_StatType statType, Enum_ItemGrade grade) {
  if (!IsLock) Fill(statType, grade);
}

float EquipmentDiceStat::GetStatValue() const {
  return ValueIn(SpecDataManager::Instance().GetSpecEquipmentDiceStat());
}

void EquipmentDiceStatContainer::InitDice(int diceCount) {
  if (std::ssize(DiceSlotList) < diceCount) DiceSlotList.resize(diceCount);
}

int EquipmentDiceStatContainer::GetRollPrice() const {
  const auto& costs = SpecDataManager::Instance().GetSpecEquipmentDiceCost();
  // The number of locked slots picks the row of the cost table: with two slots locked, row 2 sets
  // the price.
  const std::size_t locked = std::ranges::count_if(DiceSlotList, &DiceStat::IsLock);
  // With every slot locked there is nothing to roll, so the table need not have that row; the screen still asks.
  return costs.at(IsEnableRoll() ? locked : std::min(locked, costs.size() - 1)).cost;
}

// all_of holds for an empty list, so an item without slots cannot be rolled either.
bool EquipmentDiceStatContainer::IsEnableRoll() const { return !std::ranges::all_of(DiceSlotList, &DiceStat::IsLock); }

bool EquipmentDiceStatContainer::IsHighGradeExist() const {
  return std::ranges::any_of(DiceSlotList, &DiceStat::IsHighGradeAtRisk);
}

bool EquipmentDiceStatContainer::TryRoll(bool force, const std::function<void()>& onRolled) {
  if (!IsEnableRoll()) return false;
  if (!force && IsHighGradeExist()) {
    // OK starts over with `force` on, so the locks and the price are read again at that moment.
    // The callback keeps a pointer to this container, which must still be in place by then.
    DataUi().OpenPopupOK(
        Localize::GetString("UIEquipment_Ability_Warning"), Localize::GetString("UIEquipment_Ability_Warning_Desc"),
        [this, onRolled] { TryRoll(true, onRolled); }, nullptr);
    return false;
  }

  const int price = GetRollPrice();
  if (!PlayerDataManager::CurrencyData().TryConsume(Enum_CurrencyType::Dice, price)) return false;

  const auto& options = SpecDataManager::Instance().GetSpecEquipmentDiceStat();
  const std::vector<Enum_ItemGrade> grades = GachaDiceGrade();
  // Grades were drawn for locked slots too, so that position i means the same slot in both lists;
  // InitDiceStat passes over the locked ones. Each slot draws its own option, so two slots can get
  // the same stat.
  for (std::size_t i = 0; i < grades.size(); ++i)
    DiceSlotList[i].InitDiceStat(UniformDraw(options).statType, grades[i]);

  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
  Analytics().SOFT_CURRENCY_SPENT(price, "Dice", "-", "EquipmentOption", "-");
  if (onRolled) onRolled();
  return true;
}

std::vector<Enum_ItemGrade> EquipmentDiceStatContainer::GachaDiceGrade() const {
  std::vector<Enum_ItemGrade> grades(DiceSlotList.size());
  std::ranges::generate(grades, GetDiceGrade);
  return grades;
}

Enum_ItemGrade EquipmentDiceStatContainer::GetDiceGrade() {
  const auto& rows = SpecDataManager::Instance().GetSpecEquipmentDiceProb();
  // The drawn number is used as the grade itself, so the rows must stand in the order of
  // Enum_ItemGrade.
  return static_cast<Enum_ItemGrade>(WeightedDraw(rows, &SpecEquipmentDiceProb::prob));
}

void EquipmentDiceStatContainer::Describe(SaveArchive& archive) { STORED(DiceSlotList); }

}  // namespace raxen
