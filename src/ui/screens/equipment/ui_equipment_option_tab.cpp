/*
 * Shows an item's options and re-rolls them for dice, with a table of the possible stats on top.
 * The option tab's Refresh hands pointers to the save data's own records to the slots, so a tap on
 * a slot changes the lock directly in that record. A roll goes through EquipmentData, after which
 * the slots flash and the tab is drawn again. The table makes its rows once, from the spec data,
 * and rewrites their text on activation.
 */
#include "ui/screens/equipment/ui_equipment_option_tab.h"

#include <cmath>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "framework/refresh_event.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/equipment_text.h"

namespace raxen {

void UI_Equipment_Panel_Dice_Slot::Init(EquipmentDiceStat* diceStat) {
  _diceStat = diceStat;
  Object().SetActive(diceStat != nullptr);
  // Called for null as well, where it returns at once.
  Refresh();
}

void UI_Equipment_Panel_Dice_Slot::Refresh() {
  if (_diceStat == nullptr) return;
  const bool isRolled = !_diceStat->IsEmpty;
  _imgGrade->SetEnabled(isRolled);
  _txtOptionType->SetEnabled(isRolled);
  _txtOptionValue->SetEnabled(isRolled);
  _objEmpty->SetActive(!isRolled);
  // An empty option shows neither lock, whatever its flag says.
  _objLock->SetActive(isRolled && _diceStat->IsLock);
  _objUnlock->SetActive(isRolled && !_diceStat->IsLock);
  // Grade, stat and value are read only for an option that has been rolled.
  if (!isRolled) return;

  _imgGrade->SetSprite(AssetManager::Instance().GetGradeSprite(_diceStat->Grade));
  _txtOptionType->SetText(StringValue::GetStatName(_diceStat->StatType));
  Localize::SetLocalizeFont(*_txtOptionType);
  _txtOptionValue->SetText(PercentText(_diceStat->GetStatValue()));
  // Paled a little: the pure blue and purple cannot be read on a card.
  const Color color = Lerp(ColorValue::GetColorByGrade(_diceStat->Grade), Color{}, 0.4f);
  _txtOptionType->SetColor(color);
  _txtOptionValue->SetColor(color);
}

void UI_Equipment_Panel_Dice_Slot::OnClickSlot() {
  if (_diceStat == nullptr) return;
  _diceStat->ToggleLock();
  // The equipment screen listens for this while active, and redraws itself and its panel.
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
  Refresh();
}

void UI_Equipment_Panel_Dice_Slot::PlayResetAnimation() {
  // Locks outlast the roll, so the flag still tells afterwards which options were left out.
  if (_diceStat != nullptr && !_diceStat->IsLock) kit::PlayShine(*_onLevelUp);
}

void UI_Equipment_Panel_Dice_Info_Slot::SetText(const SpecEquipmentDiceStat& row) {
  // A D of 0.01 and an SSR of 0.055 read as "1.0~5.5%".
  _txtDiceStatInfo->SetText(
      Format("{0} ({1:N1}~{2:N1}%)", StringValue::GetStatName(row.statType), row.D * 100, row.SSR * 100));
  Localize::SetLocalizeFont(*_txtDiceStatInfo);
}

void UI_EquipmentPopupPanelOptionInfo::OnStart() {
  const int count = CountOf(SpecDataManager::Instance().GetSpecEquipmentDiceStat());
  for (int i = 0; i < count; ++i) _rows.push_back(&World::Instantiate(_prefab, _scrollParent));
  // An activation before this point finds _rows empty and writes nothing, so the first texts are
  // set here.
  ShowRows();
}

// The language may have changed since the rows were made.
void UI_EquipmentPopupPanelOptionInfo::OnActivate() { ShowRows(); }

void UI_EquipmentPopupPanelOptionInfo::ShowRows() {
  const auto& stats = SpecDataManager::Instance().GetSpecEquipmentDiceStat();
  // Row i belongs to stat i. The rows were counted from this same table, which keeps at() in
  // range.
  for (int i = 0; i < CountOf(_rows); ++i) _rows[i]->SetText(stats.at(i));
}

void UI_EquipmentPopupPanelOption::Open() {
  // Otherwise a table left open would still cover the options when the tab is opened again.
  _diceStatInfoPanel->Close();
  UI_EquipmentPopupPanel::Open();
  if (_data != nullptr) ShowItemName(*_txtItemName, *_data);
}

void UI_EquipmentPopupPanelOption::Refresh() {
  if (_data == nullptr) return;
  EquipmentData& equipment = PlayerDataManager::EquipmentData();
  EquipmentDiceStatContainer& container = equipment.GetDiceStatContainer(_data->equipmentType, _data->typeIndex);
  for (int i = 0; i < CountOf(_diceSlots); ++i) {
    // An item with two options fills two slots and hides the other two. The slots keep these
    // addresses until the next Refresh, so the list's entries must not move in between.
    _diceSlots[i]->Init(HasIndex(container.DiceSlotList, i) ? &container.DiceSlotList[i] : nullptr);
  }

  const int cost = equipment.GetDiceStatRollCost(_data->equipmentType, _data->typeIndex);
  const double dice = PlayerDataManager::CurrencyData().GetAmount(Enum_CurrencyType::Dice);
  _txtRollCost->SetText(Format("{0}", cost));
  // The amount can have a fraction, and 12.7 is shown as 12. The tests below use the unrounded
  // value, but against a whole cost both give the same answer: 12.7 does not pay 13, and does pay
  // 12.
  _txtCurrencyAmount->SetText(DoubleExtension::ToUnitString(std::floor(dice)));
  _txtCurrencyAmount->SetColor(ColorValue::GetTextColor(dice >= cost));
  // Enough dice is not sufficient; the container must also allow a roll.
  _btnRoll->SetInteractable(dice >= cost && container.IsEnableRoll());
  // A free roll leaves the dot off, though its button can still be pressed.
  _alarm->SetActive(cost > 0 && dice >= cost);
}

void UI_EquipmentPopupPanelOption::OnClickRollOptionsButton() {
  // A refused roll ends here, without toast, sound or flash.
  if (!PlayerDataManager::EquipmentData().TryRollDiceStat(_data->equipmentType, _data->typeIndex)) return;
  UI_Toast_PlayerPower::Instance().Open("PlayerPower_EquipmentAbility");
  SoundManager::Instance().PlaySound("raxen_sfx_option_change");
  for (UI_Equipment_Panel_Dice_Slot* slot : _diceSlots) slot->PlayResetAnimation();
  Refresh();
}

}  // namespace raxen
