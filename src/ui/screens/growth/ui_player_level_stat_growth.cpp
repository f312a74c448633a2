/*
 * Spends mastery points on stats, one level at a time or as many as the points allow. A single
 * purchase calls the row's OnLevelUp, through which the panel moves its one max button beside that
 * row and prices the offer; pressing it sends the purchase back to the same row. _lastSlotIndex
 * links the two, with -1 for no row. Opening the tab or resetting the points clears it.
 */
#include "ui/screens/growth/ui_player_level_stat_growth.h"

#include "framework/number_text.h"
#include "gamedata/progression/stat_growth_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// From a row's button to the max button, in canvas units.
constexpr Vec2 kMaxButtonOffset{-230, 0};

StatGrowthData& Mastery() { return PlayerDataManager::StatGrowthData(); }

std::string Describe(Enum_StatType stat, double value) {
  using enum Enum_StatType;
  // These four stats are shown as absolute amounts, the remaining ones as percentages.
  const bool isPlain = stat == Damage || stat == Health || stat == DetectRange || stat == AttackRange;
  return isPlain ? Format("{0}", value) : ToFinePercent(value);
}

}  // namespace

void UI_Player_LevelStatGrowth_Slot::Refresh() {
  const auto& row = SpecDataManager::Instance().GetSpecLevelUpStatGrowth().at(_slotIndex);
  const bool isMax = Mastery().IsMaxLevel(_slotIndex);
  ShowStat(row.statType, Format("{0} Lv.{1}", StringValue::GetStatName(row.statType), Level()));
  ShowValues(Describe(row.statType, Mastery().GetValue(_slotIndex)),
             isMax ? "Max" : Describe(row.statType, Mastery().GetNextValue(_slotIndex)));

  const bool isPayable = PlayerDataManager::CurrencyData().IsEnough(Enum_CurrencyType::LevelUpStat, row.costPerLevel);
  // A row at its maximum never counts as locked, so no level condition is shown for a level that
  // cannot be bought.
  const bool isLocked = !isMax && !Mastery().IsEnoughPlayerLevel(_slotIndex);
  _txtPrice->SetText(isMax ? "Max" : DoubleExtension::ToPriceString(row.costPerLevel));
  // At the maximum there is nothing to pay, so the price keeps its payable colour whatever the
  // balance.
  ShowPriceColor(isMax || isPayable);
  _alarm->SetActive(!isMax && isPayable);
  _btnLevelup->SetInteractable(!isMax && isPayable && !isLocked);
  _onLockObj->SetActive(isLocked);
  if (isLocked) Localize::SetLocalizeText(*_txtUnlockCondition, "UIGrowth_Mastery_Condition", row.requireLevel);
}

void UI_Player_LevelStatGrowth_Slot::OnClickButtonLevelUp() {
  if (!Mastery().TryLevelUp(_slotIndex)) return;
  Celebrate();
  CountSpent(Mastery().GetCost(_slotIndex));
  if (OnLevelUp) OnLevelUp(_slotIndex);
}

void UI_Player_LevelStatGrowth_Slot::TryLevelUpMax() {
  const int previousLevel = Level();
  // Worked out before the purchase, which uses up the points that the count depends on: a cost of
  // 2 and 5 affordable levels give 10.
  const double price = static_cast<double>(Mastery().GetCost(_slotIndex)) * Mastery().GetEnableTryCount(_slotIndex);
  if (!Mastery().TryMaxLevelUp(_slotIndex)) return;
  Celebrate();
  Report(previousLevel, price);
}

int UI_Player_LevelStatGrowth_Slot::Level() const { return Mastery().GetLevel(_slotIndex); }

void UI_Player_LevelStatGrowth::Open() {
  ForgetMaxButton();
  UI_Player_Panel::Open();
}

void UI_Player_LevelStatGrowth::OnLevelUp(int lastSlot) {
  // The button moves only when the row changes. After ForgetMaxButton the stored -1 differs from
  // every row, so the position is set anew.
  if (std::exchange(_lastSlotIndex, lastSlot) != lastSlot) {
    _btnMax->SetCanvasPosition(_slots.at(lastSlot)->LevelUpButton().Transform().CanvasPosition() + kMaxButtonOffset);
  }
  const int count = Mastery().GetEnableTryCount(lastSlot);
  _txtEnableMaxLevel->SetText(Format("+{0}Lv", count));
  // The count is widened to 64 bits before multiplying, so the product cannot overflow an int.
  _txtEnableMaxLevelPrice->SetText(Format("{0}", int64_t{count} * Mastery().GetCost(lastSlot)));
  _btnMax->Object().SetActive(count > 0);
}

void UI_Player_LevelStatGrowth::OnClickMaxButton() {
  if (_lastSlotIndex != -1) _slots[_lastSlotIndex]->TryLevelUpMax();
  // Hidden but not forgotten: the index stays, so another single level in the same row can show
  // the button again without moving it.
  _btnMax->Object().SetActive(false);
}

void UI_Player_LevelStatGrowth::ResetStatPoint() {
  Mastery().ResetStatPoint();
  ForgetMaxButton();
}

void UI_Player_LevelStatGrowth::ForgetMaxButton() {
  _btnMax->Object().SetActive(false);
  _lastSlotIndex = -1;
}

}  // namespace raxen
