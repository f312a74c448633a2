/*
 * Shows the options rolled for the hero's rank and spends dice on new ones. The panel's Refresh
 * hands each slot a pointer into the saved option list, or null past its end, and the slot reads
 * what it draws through that pointer. A tap on a slot toggles the option's lock and then triggers
 * a growth event. A roll is left to the option container, and the toast, sound, guide step and
 * shine follow only when it succeeds.
 */
#include "ui/screens/growth/ui_player_promotion_dice.h"

#include <cmath>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/string_value.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/stat_display.h"

namespace raxen {

void UI_Player_PromotionDice_Slot::Init(PromotionDiceStat* stat, int index) {
  _promotionDiceStat = stat;
  _index = index;
  Refresh();
}

void UI_Player_PromotionDice_Slot::Refresh() {
  Object().SetActive(_promotionDiceStat != nullptr);
  if (_promotionDiceStat == nullptr) return;
  const PromotionDiceStat& option = *_promotionDiceStat;
  const bool hasOption = option.IsActive && !option.IsEmpty;

  // The cover depends on IsActive alone, while lock, grade, name and value also need a rolled
  // option. An active but empty slot therefore shows neither cover nor option.
  _onDisableObject->SetActive(!option.IsActive);
  Localize::SetLocalizeText(*_txtUnlockCondition, "UIGrowth_Awakening_Ability_Condition", RankGrade(_index + 1));
  _onLockObject->SetActive(hasOption && option.IsLock);
  _imgStatGrade->SetSprite(hasOption ? AssetManager::Instance().GetGradeSprite(option.Grade) : nullptr);
  _txtStatName->SetText(hasOption ? StringValue::GetStatName(option.StatType) : "");
  // The value is a fraction, so 0.25 reads 25%.
  _txtStatValue->SetText(hasOption ? Format("{0:N0}%", option.GetStatValue() * 100) : "");
  Localize::SetLocalizeFont(*_txtStatName);
  _txtStatName->SetColor(ColorValue::GetColorByGrade(option.Grade));
  _txtStatValue->SetColor(ColorValue::GetColorByGrade(option.Grade));
}

void UI_Player_PromotionDice_Slot::OnClickSlot() {
  if (_promotionDiceStat == nullptr) return;
  _promotionDiceStat->ToggleLock();
  // Triggered after the toggle, so whatever redraws on this event reads the new lock state.
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
}

void UI_Player_PromotionDice_Slot::PlayResetAnimation() {
  if (_promotionDiceStat != nullptr && _promotionDiceStat->CanRoll()) kit::PlayShine(*_onLevelUp);
}

void UI_Player_PromotionDice::Refresh() {
  auto& options = PlayerDataManager::PromotionData().PromotionDiceStatContainer;
  const int price = options.GetRollPrice();
  const double dice = PlayerDataManager::CurrencyData().GetAmount(Enum_CurrencyType::Dice);
  // A price of 0 keeps the button disabled, although even 0 dice would cover it.
  const bool isPayable = dice >= price && price > 0;
  _txtCurrencyAmount->SetText(DoubleExtension::ToUnitString(std::floor(dice)));
  _txtPrice->SetText(Format("{0}", price));
  _txtPrice->SetColor(isPayable ? ColorValue::ENABLE_TEXT_COLOR : ColorValue::DISABLE_TEXT_COLOR);
  _btnRoll->SetInteractable(isPayable);
  _alarm->SetActive(isPayable);
  // The slots keep these addresses between refreshes, so the list's elements must stay in place
  // until the next Refresh hands them out again.
  for (int i = 0; i < CountOf(_diceSlots); ++i) {
    _diceSlots[i]->Init(HasIndex(options.DiceSlotList, i) ? &options.DiceSlotList[i] : nullptr, i);
  }
}

void UI_Player_PromotionDice::OnClickRollButton() {
  if (!PlayerDataManager::PromotionData().PromotionDiceStatContainer.TryRoll(false)) return;
  UI_Toast_PlayerPower::Instance().Open("PlayerPower_Growth_AwakenAbility");
  SoundManager::Instance().PlaySound("raxen_sfx_option_change");
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_PromotionGrowth_Dice, 1);
  // Runs after the roll, so CanRoll is asked of the options as the roll left them.
  for (auto* slot : _diceSlots) slot->PlayResetAnimation();
}

}  // namespace raxen
