#include "ui/framework/ui_currency.h"

#include <cmath>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/framework/ui_popup_item_info.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Currency_Slot::Init(Enum_CurrencyType type) {
  SafeSetActive(true);
  _data = type;
  _currencyData = &PlayerDataManager::CurrencyData();
  _imgIcon->SetSprite(AssetManager::Instance().GetSprite(Enum_RewardType::Currency, static_cast<int>(type)));
  Refresh();
}

void UI_Currency_Slot::Refresh() {
  // Bonuses leave fractions in a balance, and the Korean number text would log a last one as an error.
  if (_currencyData != nullptr)
    _txtAmount->SetText(DoubleExtension::ToUnitString(std::floor(_currencyData->GetAmount(_data))));
}

void UI_Currency_Slot::OnPointerClick() { UI_Popup_ItemInfo::Instance().Open(_data); }

void UI_Currency::InitializeCurrencySlot(const std::vector<Enum_CurrencyType>& currencyTypes) {
  Expand(CountOf(currencyTypes) - CountOf(_slots));
  for (int i = 0; i < CountOf(_slots); ++i) {
    // Screens fill their strip before they show, and under a hidden parent SafeSetActive would hide nothing.
    _slots[i]->Object().SetActive(HasIndex(currencyTypes, i));
    if (HasIndex(currencyTypes, i)) _slots[i]->Init(currencyTypes[i]);
  }
}

void UI_Currency::Refresh() {
  for (UI_Currency_Slot* slot : _slots) slot->Refresh();
}

void UI_Currency::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Currency && IsActiveAndEnabled()) Refresh();
}

void UI_Currency::Expand(int count) {
  for (int i = 0; i < count; ++i) _slots.push_back(&World::Instantiate(_prefab, _parent));
}

void UI_Currency::OnStart() {
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  Refresh();
}

}  // namespace raxen
