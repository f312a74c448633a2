/*
 * Fills the rows of the promotion tab, where promotion stones raise stats up to a cap given by the
 * player's promotion data. Refresh derives a row from the spec tables and that data, and keeps the
 * price for a later click to report. The purchase itself goes through TryUpgradeLevelUp, and
 * nothing is celebrated or counted unless it succeeds.
 */
#include "ui/screens/growth/ui_player_promotion.h"

#include "framework/asset_manager.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "framework/refresh_event.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Player_Promotion_Slot::Refresh() {
  const PromotionData& promotion = PlayerDataManager::PromotionData();
  const auto& spec = SpecDataManager::Instance();
  const Enum_StatType stat = spec.GetSpecPromotionUpgrade().at(_slotIndex).statType;
  const int cap = promotion.GetMaxUpgradeLevel();
  _imgPromotionGrade->SetSprite(
      AssetManager::Instance().GetGradeSprite(spec.GetSpecPromotion().at(promotion.CurrentPromotionLevel()).grade));
  ShowStat(stat, Format("{0} <size=28><color=white> Lv.{1}/{2}</color></size>", StringValue::GetStatName(stat), Level(),
                        cap));
  // The values are fractions: 0.125 is shown as 12.5%.
  ShowValues(Format("{0:N1}%", promotion.GetUpgradeStatValue(_slotIndex) * 100),
             Format("{0:N1}%", promotion.GetUpgradeNextStatValue(_slotIndex) * 100));

  _price = promotion.GetUpgradePrice(_slotIndex);
  const bool isCapped = Level() >= cap;
  // A row at its cap stays unavailable however many stones are held.
  const bool isAvailable =
      !isCapped && PlayerDataManager::CurrencyData().IsEnough(Enum_CurrencyType::PromotionStone, _price);
  _txtPrice->SetText(isCapped ? "Max" : DoubleExtension::ToPriceString(_price));
  ShowPriceColor(isAvailable);
  ShowAvailable(isAvailable);
}

void UI_Player_Promotion_Slot::OnClickButtonLevelUp() {
  // Taken before the upgrade, since a Refresh that follows it would overwrite _price with the
  // price of the next level.
  const double paid = _price;
  if (!PlayerDataManager::PromotionData().TryUpgradeLevelUp(_slotIndex)) return;
  Celebrate();
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
  CountSpent(paid);
}

int UI_Player_Promotion_Slot::Level() const { return PlayerDataManager::PromotionData().GetUpgradeLevel(_slotIndex); }

}  // namespace raxen
