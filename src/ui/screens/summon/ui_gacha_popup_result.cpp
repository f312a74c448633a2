/*
 * Runs the popup that turns summoned cards over. Open sets what depends on the kind of summon and
 * hands the item indices to ShowGachaResult, which resets the popup and starts the Reveal
 * coroutine. Reveal turns the cards through TurnCard, brings the buttons back and, with the toggle
 * on, calls ReGacha, which leads to ShowGachaResult again. _gachaType, set by Open, decides which
 * reward type the indices belong to.
 */
#include "ui/screens/summon/ui_gacha_popup_result.h"

#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/particles/particle_effect.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/summon_button.h"
#include "ui/screens/summon/summon_kinds.h"
#include "ui/screens/summon/ui_gacha_level_slider.h"
#include "ui/screens/summon/ui_gacha_spotlight.h"

namespace raxen {

void UI_Gacha_Popup_Result::Open(Enum_GachaType gachaType, const std::vector<int>& gachaResult) {
  _gachaType = gachaType;
  _gachaLevelSlider->InitGachaType(gachaType);
  // Off at each opening, so that a run of summons has to be asked for again.
  _toggleContinousGacha->SetIsOn(false);
  _uiCurrency->InitializeCurrencySlot({Enum_CurrencyType::Gem});
  // Only the hue changes; the faint alpha given by Layout is kept.
  _imgRays->SetColor(SummonKindOf(gachaType).color.WithAlpha(_imgRays->Alpha()));
  Localize::SetLocalizeText(*_txtTitle, SummonKindOf(gachaType).titleKey);
  Localize::SetLocalizeText(*_txtLastGachaAmount, "UISummon_GemButton", GachaManager::Instance().GetLastGachaAmount());
  Open();
  ShowGachaResult(gachaResult);
}

void UI_Gacha_Popup_Result::Close() {
  PlayerDataManager::Instance().SaveData(
      eDataType::GACHA | eDataType::CURRENCY | eDataType::EQUIPMENT | eDataType::SKILL, false);
  UI_BasePopup::Close();
}

void UI_Gacha_Popup_Result::ShowGachaResult(const std::vector<int>& gachaResult) {
  ShowGemPrice(*_btnReGachaButton, *_txtLastGachaPrice, GachaManager::Instance().GetLastGachaPrice());
  _gachaLevelSlider->Refresh();
  // Hidden until Reveal has turned the last card.
  ShowButtons(false);
  // A spotlight from the reveal before may still be open.
  _spotlight->Close();
  // Must come before Reveal, since TurnCard indexes the card lists without making new cards.
  LayoutCards(CountOf(gachaResult));
  _reveal.Restart(*this, Reveal(gachaResult));
}

void UI_Gacha_Popup_Result::ReGacha() {
  const GachaResult result = GachaManager::Instance().ReGacha();
  // A failed or empty summon leaves the cards as they are and also ends a continuous run, as no
  // new Reveal starts.
  if (result && !result->empty()) ShowGachaResult(*result);
}

// Takes the indices by value, because the coroutine outlives the caller's vector.
Task<> UI_Gacha_Popup_Result::Reveal(std::vector<int> gachaResult) {
  co_await NextFrame();
  Reward reward(SummonKindOf(_gachaType).rewardType, 0, 1);
  const Enum_ItemGrade highest = SpecDataManager::Instance().GetGachaHighestGrade(reward.EnumRewardType);
  for (int i = 0; i < CountOf(gachaResult); ++i) {
    reward.Index = gachaResult[i];
    const Enum_ItemGrade grade = SpecDataManager::Instance().GetItemGrade(reward.EnumRewardType, reward.Index);
    const bool isEpic = grade >= highest;
    TurnCard(i, reward, grade, isEpic);
    // Ten cards with one of the best grade take 9 * 0.03 + 3.5 = 3.77 seconds.
    co_await WaitRealSeconds(isEpic ? _slotEpicDelay : _slotDelay);
  }
  ShowButtons(true);
  co_await WaitRealSeconds(_slotDelay);
  // The toggle is read only here, so switching it off during the reveal still prevents the next
  // summon.
  if (_toggleContinousGacha->IsOn()) ReGacha();
}

void UI_Gacha_Popup_Result::TurnCard(int card, const Reward& reward, Enum_ItemGrade grade, bool isEpic) {
  _cardBacks[card]->SetActive(false);
  _gachaResultSlots[card]->Init(reward);
  // Set for each grade, but on an epic card this effect stays hidden and the epic one plays
  // instead.
  _slotParticle[card]->SetEffect(Format("ui_summon_{0}", static_cast<int>(grade)));
  (isEpic ? _slotEpicParticle : _slotParticle)[card]->Object().SetActive(true);
  SoundManager::Instance().PlaySound("raxen_sfx_summon");
  if (!isEpic) return;
  SoundManager::Instance().PlaySound("raxen_sfx_slot_effect_long");
  // The same delay that Reveal waits, so the spotlight is gone before the next card turns.
  _spotlight->Open(reward, _slotEpicDelay);
}

void UI_Gacha_Popup_Result::ShowButtons(bool isShown) {
  _canvasGroupButtons->SetAlpha(isShown ? 1 : 0);
  _canvasGroupButtons->SetInteractable(isShown);
}

}  // namespace raxen
