/*
 * Sells stat levels for gold, one row per stat. Refresh redraws a whole row and stores its price
 * in _price; the affordability check and the purchase both work from that stored figure, so a row
 * must be refreshed before either is used. While the tab is active, a currency event rechecks just
 * the buttons, as a change of gold alters neither levels nor values. A purchase takes the gold
 * first, then raises the level, redraws the row and reports the sum spent.
 */
#include "ui/screens/growth/ui_player_gold_growth.h"

#include "engine/core/numeric.h"
#include "framework/number_text.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/stat_display.h"

namespace raxen {

namespace {

/// By Enum_UpgradeStat.
constexpr Enum_StatType kStats[] = {Enum_StatType::Damage,
                                    Enum_StatType::Health,
                                    Enum_StatType::CriticalChance,
                                    Enum_StatType::CriticalDamage,
                                    Enum_StatType::HealthSteal,
                                    Enum_StatType::SuperCriticalChance,
                                    Enum_StatType::SuperCriticalDamage};

}  // namespace

UI_Player_GoldGrowth_Slot::UI_Player_GoldGrowth_Slot(Enum_UpgradeStat upgradeType)
    : GrowthRow("GoldGrowth", "PlayerPower_Growth_Gold"), _upgradeType(upgradeType) {
  // The enum value doubles as the index into kStats, so the two must keep the same order.
  _slotIndex = static_cast<int>(upgradeType);
}

void UI_Player_GoldGrowth_Slot::Refresh() {
  const GoldGrowthData& growth = PlayerDataManager::GoldGrowthData();
  const bool hasNext = growth.IsEnableLevelUp(_upgradeType);
  ShowStat(kStats[_slotIndex], Format("{0} <size=28><color=white>Lv.{1}</color></size>", GetStatName(_upgradeType),
                                      hasNext ? std::to_string(Level()) : "Max"));
  ShowValues(Describe(growth.GetStatValue(_upgradeType)),
             hasNext ? Describe(growth.GetNextStatValue(_upgradeType)) : "Max");

  // Must be set before RefreshLevelUpButton, which compares the gold held with this field.
  _price = growth.GetPrice(_upgradeType);
  _txtPrice->SetText(DoubleExtension::ToUnitString(_price));
  RefreshLevelUpButton();
  _onMaxLevel->SetActive(!hasNext);
  _btnLevelup->Object().SetActive(hasNext);

  const int required = RequiredPromotionLevel(_upgradeType);
  // The lock lifts on reaching the required level: with a requirement of 3, level 2 is locked and
  // level 3 is not.
  const bool isLocked = PlayerDataManager::PromotionData().CurrentPromotionLevel() < required;
  _onLockObj->SetActive(isLocked);
  if (isLocked) Localize::SetLocalizeText(*_txtUnlockCondition, "UIGrowth_Gold_Condition", RankGrade(required));
}

void UI_Player_GoldGrowth_Slot::RefreshLevelUpButton() {
  const bool isPayable = PlayerDataManager::CurrencyData().IsEnough(Enum_CurrencyType::Gold, _price);
  ShowPriceColor(isPayable);
  ShowAvailable(isPayable);
}

void UI_Player_GoldGrowth_Slot::OnClickButtonLevelUp() {
  // Copied because Refresh replaces _price with the price of the following level before the
  // spending is counted.
  const double paid = _price;
  if (!PlayerDataManager::CurrencyData().TryConsume(Enum_CurrencyType::Gold, paid)) return;
  PlayerDataManager::GoldGrowthData().TryLevelUp(_upgradeType);
  Refresh();
  Celebrate();
  CountSpent(paid);
}

std::string UI_Player_GoldGrowth_Slot::GetStatName(Enum_UpgradeStat type) {
  const int index = static_cast<int>(type);
  // An index beyond the seven stats gives an empty name instead of reading past the array.
  return HasIndex(kStats, index) ? StringValue::GetStatName(kStats[index]) : "";
}

int UI_Player_GoldGrowth_Slot::Level() const { return PlayerDataManager::GoldGrowthData().GetLevel(_upgradeType); }

int UI_Player_GoldGrowth_Slot::RequiredPromotionLevel(Enum_UpgradeStat type) {
  const auto& gates = SpecDataManager::Instance().GetSpecPlayerGrowthSystemValue().at(0);
  switch (type) {
    case Enum_UpgradeStat::healthStealLevel:
      return gates.goldDrainLifeRequirePromotionLevel;
    case Enum_UpgradeStat::superCriticalChanceLevel:
      return gates.goldSuperCriticalPercentRequirePromotionLevel;
    case Enum_UpgradeStat::superCriticalDamageLevel:
      return gates.goldSuperCriticalDamageRequirePromotionLevel;
    // The other stats have no gate: a requirement of 0 locks no promotion level from 0 up.
    default:
      return 0;
  }
}

std::string UI_Player_GoldGrowth_Slot::Describe(double value) const {
  // Relies on the order of the enum: stats up to healthLevel are printed as plain numbers, later
  // ones as percentages.
  return _upgradeType <= Enum_UpgradeStat::healthLevel ? Format("{0}", value) : ToFinePercent(value);
}

void UI_Player_GoldGrowth::Refresh() {
  for (auto* slot : _slots) slot->Refresh();
}

void UI_Player_GoldGrowth::OnGameEvent(RefreshEvent e) {
  if (e.Type != Enum_RefreshEventType::Currency) return;
  for (auto* slot : _slots) slot->RefreshLevelUpButton();
}

}  // namespace raxen
