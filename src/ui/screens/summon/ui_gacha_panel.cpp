/*
 * Runs the selling panel for one summon kind at a time. InitGachaType switches the banner and
 * redraws the prices, amounts and free draws left from the kind's spec row and the save data. A
 * free draw lists its items over the banner, while a paid one opens the result popup. While
 * active, the panel also listens for summon refresh events.
 */
#include "ui/screens/summon/ui_gacha_panel.h"

#include "engine/core/numeric.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/summon_button.h"
#include "ui/screens/summon/summon_kinds.h"
#include "ui/screens/summon/ui_gacha_level_slider.h"
#include "ui/screens/summon/ui_gacha_popup_result.h"

namespace raxen {

void UI_Gacha_Panel::InitGachaType(Enum_GachaType type) {
  _gachaType = type;
  // Banners stand in the order of the summon types, so the type's number picks the one to show.
  for (int i = 0; i < CountOf(_gachaPanelObejct); ++i) _gachaPanelObejct[i]->SetActive(i == static_cast<int>(type));
  // Free items of the kind shown before must not stay over the new banner.
  CloseFreeResult();
  Refresh();
}

void UI_Gacha_Panel::Refresh() {
  const SpecGachaType& offer = Offer();
  _levelSlider->InitGachaType(_gachaType);

  const int freeLeft = PlayerDataManager::GachaData().GetFreeGachaLeft(_gachaType);
  Localize::SetLocalizeText(*_txtADGachaAmount, "UISummon_GemButton", offer.adGachaAmount);
  Localize::SetLocalizeText(*_txtADGachaDailyLimit, "UISummon_FreeLeft", freeLeft);
  // With no free draws left the button stays visible but can't be pressed.
  _btnADButton->SetInteractable(freeLeft > 0);

  Localize::SetLocalizeText(*_txtSmallGachaAmount, "UISummon_GemButton", offer.smallGachaAmount);
  ShowGemPrice(*_btnSmallGachaButton, *_txtSmallGachaPrice, offer.smallGachaPrice);
  Localize::SetLocalizeText(*_txtBigGachaAmount, "UISummon_GemButton", offer.bigGachaAmount);
  ShowGemPrice(*_btnBigGachaButton, *_txtBigGachaPrice, offer.bigGachaPrice);

  _imgForSkillGuide->SetActive(_gachaType == Enum_GachaType::SkillGacha);
  _imgForWeaponGuide->SetActive(_gachaType == Enum_GachaType::WeaponGacha);
}

void UI_Gacha_Panel::OnClickADGachaButton() {
  // The free draw goes through Gacha with a price of 0, unlike the paid ones, which use TryGacha.
  const GachaResult result =
      GachaManager::Instance().Gacha(_gachaType, Enum_CurrencyType::Gem, 0, Offer().adGachaAmount);
  // Without a result, whatever was on show stays as it was.
  if (!result) return;
  std::vector<Reward> rewards;
  // The draw yields bare item indices; the kind supplies their reward type, and each item counts
  // once, so duplicates stay separate entries.
  for (int index : *result) rewards.emplace_back(SummonKindOf(_gachaType).rewardType, index, 1);
  // Hidden first, so that it pops up afresh for each draw.
  CloseFreeResult();
  _freeResult->SetActive(true);
  UI_RewardSlot::Fill(_freeResultSlots, *_freeResultParent, rewards);
  SoundManager::Instance().PlaySound("raxen_sfx_summon");
}

void UI_Gacha_Panel::OnClickSmallGachaButton() { Buy(Offer().smallGachaPrice, Offer().smallGachaAmount); }

void UI_Gacha_Panel::OnClickBigGachaButton() { Buy(Offer().bigGachaPrice, Offer().bigGachaAmount); }

// The click handlers don't redraw the panel themselves, so new free counts and price colours after
// a draw depend on this event.
void UI_Gacha_Panel::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Gacha) Refresh();
}

void UI_Gacha_Panel::OnCreate() { _popupResult = &UI_Gacha_Popup_Result::Instance(); }

// Paired with OnDeactivate, so that a hidden panel isn't redrawn by events.
void UI_Gacha_Panel::OnActivate() { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }

void UI_Gacha_Panel::OnDeactivate() { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

const SpecGachaType& UI_Gacha_Panel::Offer() const {
  // Rows are looked up by the number of the summon type, so the spec table must keep that order.
  return SpecDataManager::Instance().GetSpecGachaType().at(static_cast<int>(_gachaType));
}

void UI_Gacha_Panel::Buy(int price, int amount) {
  const GachaResult result = GachaManager::Instance().TryGacha(_gachaType, Enum_CurrencyType::Gem, price, amount);
  if (!result) return;
  // Closed before the popup opens, so that an older free result isn't waiting behind it.
  CloseFreeResult();
  _popupResult->Open(_gachaType, *result);
}

}  // namespace raxen
