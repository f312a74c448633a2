/*
 * Shows what one item gives and runs its two actions, equipping and upgrading. The item comes from
 * the base class's SetEquipment, and its levels and costs are read anew from the player's
 * EquipmentData on each Refresh, so no copy of them is kept here. A click handler tries its
 * action, celebrates if it went through, and redraws the tab. IsForgeNext decides in the handler
 * and in the display alike whether the upgrade is a forge or a plain level.
 */
#include "ui/screens/equipment/ui_equipment_upgrade_tab.h"

#include "engine/core/numeric.h"
#include "engine/particles/particle_effect.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"
#include "gamedata/spec/string_value.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/equipment_text.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"

namespace raxen {

namespace {

// Names what the main stat raises: health for a ring, damage and health for an amulet, damage for
// the other kinds. An amulet still has a single value, which stands beside both names.
std::string MainStatName(Enum_EquipmentType kind) {
  const std::string damage = StringValue::GetStatName(Enum_StatType::Damage);
  const std::string health = StringValue::GetStatName(Enum_StatType::Health);
  return kind == Enum_EquipmentType::Ring     ? health
         : kind == Enum_EquipmentType::Amulet ? damage + "&" + health
                                              : damage;
}

// Takes a finished name rather than a text key, so the localized font has to be applied as a
// separate step.
void ShowName(Text& text, std::string_view name) {
  text.SetText(name);
  Localize::SetLocalizeFont(text);
}

}  // namespace

void UI_EquipmentPopupPanelUpgrade::Refresh() {
  if (_data == nullptr) return;
  _equipmentSlot->Init(_data);
  ShowItemName(*_txtItemName, *_data);
  ShowMainStat();
  ShowOwnStats();
  ShowOptions();
  ShowButtons();
  _uniqueOptionPanel->SetActive(false);
}

// Needs an item to have been set, since _data is read here without the null check that Refresh
// has. The same holds for OnClickEnchantButton.
void UI_EquipmentPopupPanelUpgrade::OnClickEquipButton() {
  if (PlayerDataManager::EquipmentData().TryEquip(_data->equipmentType, _data->typeIndex)) {
    UI_Toast_PlayerPower::Instance().Open("PlayerPower_Equipment");
    PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_Equip, 1);
    SoundManager::Instance().PlaySound("raxen_sfx_item_equip");
  }
  // Runs after a refusal too, so the buttons match the player's data again in either case.
  Refresh();
}

void UI_EquipmentPopupPanelUpgrade::OnClickEnchantButton() {
  EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const Enum_EquipmentType kind = _data->equipmentType;
  const int index = _data->typeIndex;
  // At the maximum nothing is bought and nothing changes, so there is nothing to redraw.
  if (equipment.IsMaxLevel(kind, index)) return;

  // Read before the purchase, because an upgrade may change which kind is due next, and the guide
  // step below has to match the one that was made.
  const bool isForge = equipment.IsForgeNext(kind, index);
  if (isForge ? equipment.TryForgedLevelUp(kind, index) : equipment.TryLevelUp(kind, index)) {
    // The power toast is kept for the item being worn; an upgrade to another item still gets the
    // guide step, the effect and the sound.
    if (index == equipment.GetEquippedIndex(kind)) UI_Toast_PlayerPower::Instance().Open("PlayerPower_Equipment");
    PlayerDataManager::GuideData().ProgressGuide(
        isForge ? Enum_GuideType::Guide_Equipment_Promotion : Enum_GuideType::Guide_Equipment_LevelUp, 1);
    _levelUp->Play();
    SoundManager::Instance().PlaySound("raxen_sfx_item_levelup");
  }
  Refresh();
}

void UI_EquipmentPopupPanelUpgrade::ShowMainStat() {
  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const EquipmentTypeData& items = *equipment.GetEquipmentDataByType(_data->equipmentType);
  const int index = _data->typeIndex;
  const int level = items.GetLevel(index);
  float next = items.GetEquipmentMainStat(index, level + 1);
  // A forge leaves the level alone and gives a bonus of its own.
  if (equipment.IsForgeNext(_data->equipmentType, index)) {
    // If the stat is 0.50 at this level and a forge adds 0.05, the next value is 0.55, whatever
    // the following level would give.
    next = items.GetEquipmentMainStat(index, level) + _data->mainStatValuePerForgedLevel;
  }
  ShowName(*_txtMainStatType, MainStatName(_data->equipmentType));
  _txtMainStatCurrent->SetText(PercentText(items.GetEquipmentMainStat(index, level)));
  // The next value has been worked out even at the maximum, where it is dropped in favour of the
  // word.
  _txtMainStatNext->SetText(equipment.IsMaxLevel(_data->equipmentType, index) ? "MAX" : PercentText(next));
}

void UI_EquipmentPopupPanelUpgrade::ShowOwnStats() {
  struct OwnStat {
    Enum_StatType type;
    float value;
    float perForge;
  };
  // Each row belongs to the name and value texts of the same index, so a fourth stat would need a
  // fourth line in the layout as well.
  const OwnStat stats[] = {{_data->ownStat1Type, _data->ownStat1Value, _data->ownStat1ValueForgedLevelUp},
                           {_data->ownStat2Type, _data->ownStat2Value, _data->ownStat2ValueForgedLevelUp},
                           {_data->ownStat3Type, _data->ownStat3Value, _data->ownStat3ValueForgedLevelUp}};
  // One forge count serves all three stats; they differ only in the bonus per forge.
  const int forges = PlayerDataManager::EquipmentData().GetForgedLevel(_data->equipmentType, _data->typeIndex);
  for (int i = 0; i < CountOf(stats); ++i) {
    const auto [type, value, perForge] = stats[i];
    // A base value of 0 marks an unused row, even if it has a forge bonus. Its texts are blanked
    // rather than hidden, so the card keeps its three lines.
    ShowName(*_txtOwnStatTypes[i], value != 0 ? StringValue::GetStatName(type) : "");
    // A value of 0.10 with 0.02 per forge and 3 forges comes to 0.16.
    _txtOwnStatValues[i]->SetText(value != 0 ? PercentText(value + perForge * static_cast<float>(forges)) : "");
  }
}

void UI_EquipmentPopupPanelUpgrade::ShowOptions() {
  const auto& options =
      PlayerDataManager::EquipmentData().GetDiceStatContainer(_data->equipmentType, _data->typeIndex).DiceSlotList;
  bool hasAny = false;
  // Goes by the lines on the card, not by the slots of the item, which may be fewer. HasIndex
  // comes first in the test so that a slot that does not exist is not read.
  for (int i = 0; i < CountOf(_txtExtraOptionTypes); ++i) {
    const bool isRolled = HasIndex(options, i) && !options[i].IsEmpty;
    _txtExtraOptionTypes[i]->Object().SetActive(isRolled);
    _txtExtraOptionValues[i]->Object().SetActive(isRolled);
    // A hidden line keeps its old text, which is written again before the line is next shown.
    if (!isRolled) continue;
    hasAny = true;
    ShowName(*_txtExtraOptionTypes[i], StringValue::GetStatName(options[i].StatType));
    _txtExtraOptionValues[i]->SetText(PercentText(options[i].GetStatValue()));
  }
  _onNoOptions->SetActive(!hasAny);
}

void UI_EquipmentPopupPanelUpgrade::ShowButtons() {
  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const Enum_EquipmentType kind = _data->equipmentType;
  const int index = _data->typeIndex;

  const bool isEquipped = index == equipment.GetEquippedIndex(kind);
  _btnIsEquipped->SetInteractable(!isEquipped);
  Localize::SetLocalizeText(*_txtIsEquipped, isEquipped ? "UIEquipment_Already" : "UIEquipment_Equip");

  const bool isForge = equipment.IsForgeNext(kind, index);
  // Currency, cost, label and icon all follow the same test that OnClickEnchantButton uses, so the
  // price shown belongs to the action that the click will try.
  const auto currency = isForge ? Enum_CurrencyType::EquipmentPromotionStone : Enum_CurrencyType::EnchantStone;
  const int cost = isForge ? equipment.GetForgedLevelUpCost(kind, index) : equipment.GetLevelUpCost(kind, index);
  // Also false at the maximum level, however much the player has, so the price takes the colour of
  // one that cannot be paid, and the button and its red dot go off together.
  const bool isAffordable =
      PlayerDataManager::CurrencyData().IsEnough(currency, cost) && !equipment.IsMaxLevel(kind, index);
  Localize::SetLocalizeText(*_txtUpgrade, isForge ? "UIEquipment_Forge" : "UIEquipment_LevelUp");
  _imgUpgradeCurrencyType->SetSprite(
      AssetManager::Instance().GetSprite(Enum_RewardType::Currency, static_cast<int>(currency)));
  _btnUpgradeCostText->SetText(DoubleExtension::ToUnitString(cost));
  _btnUpgradeCostText->SetColor(ColorValue::GetTextColor(isAffordable));
  _btnUpgrade->SetInteractable(isAffordable);
  _alarm->SetActive(isAffordable);

  // Both actions refuse an item that is not owned, so they should not beckon.
  const bool isOwned = equipment.GetLevel(kind, index) > 0;
  // A level of 0 is what counts as not owned; both buttons then fade to 0.4 as one group.
  _groupButtons->SetGrey(!isOwned);
  _groupButtons->SetAlpha(isOwned ? 1 : 0.4f);
}

}  // namespace raxen
