/*
 * Keeps track of the selected kind of summon and passes it to the tabs and the selling panel. Tabs
 * and outside callers both go through SelectPopup, which changes the selection only after the
 * unlock check.
 */
#include "ui/screens/summon/ui_gacha.h"

#include "gamedata/save/content_unlock_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/ui_gacha_panel.h"
#include "ui/screens/summon/ui_gacha_popup_percent.h"

namespace raxen {

void UI_Gacha::OpenTargetPanel(Enum_GachaType target) {
  Open();
  // The screen is already open by now, so a locked target leaves it on the earlier selection.
  SelectPopup(static_cast<int>(target));
}

void UI_Gacha::Refresh() {
  _toggles.at(static_cast<int>(_gachaType))->SetIsOn(true);
  _onLockAmulet->SetActive(!ContentUnlockManager::Instance().IsUnlock(Enum_ContentType::EquipmentAmulet, true));
  _panelGacha->InitGachaType(_gachaType);
}

void UI_Gacha::SelectPopup(int toggleIndex) {
  const auto type = static_cast<Enum_GachaType>(toggleIndex);
  // Amulets have an unlock of their own; the other kinds share one.
  const auto content = type == Enum_GachaType::AmuletGacha ? Enum_ContentType::SummonAmulet : Enum_ContentType::Summon;
  if (!ContentUnlockManager::Instance().IsUnlock(content, false)) return;
  _gachaType = type;
  Refresh();
}

void UI_Gacha::OpenGachaPercent(Enum_GachaType type) { _popupGachaPercent->Open(type); }

void UI_Gacha::OnCreate() {
  UI_BasePopup::OnCreate();
  _popupGachaPercent = &UI_Gacha_Popup_Percent::Instance();
  _uiCurrency->InitializeCurrencySlot({Enum_CurrencyType::Gem});
}

}  // namespace raxen
