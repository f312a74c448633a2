/*
 * Gives the growth rows their common display and gathers the purchases of one press into a single
 * report. OnPointerDown notes the level and clears the sum, CountSpent adds to it, and OnPointerUp
 * reports if anything was counted.
 */
#include "ui/screens/growth/growth_row.h"

#include "framework/sound_manager.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/stat_display.h"

namespace raxen {

void GrowthRow::OnPointerDown() {
  _preLevel = Level();
  _totalAmount = 0;
  _isLevelUp = false;
}

void GrowthRow::OnPointerUp() {
  // The flag is cleared as it is read, so a second release does not report again. Three levels
  // bought from level 10 are reported as 10 and 13, since Report reads the level afresh.
  if (std::exchange(_isLevelUp, false)) Report(_preLevel, _totalAmount);
}

void GrowthRow::ShowStat(Enum_StatType stat, std::string_view caption) {
  _imgIcon->SetSprite(StatIcon(stat));
  _txtStatName->SetText(caption);
  Localize::SetLocalizeFont(*_txtStatName);
}

void GrowthRow::ShowValues(std::string_view now, std::string_view next) {
  _txtStatValue->SetText(now);
  _txtStatNextValue->SetText(next);
}

void GrowthRow::ShowPriceColor(bool isPayable) {
  _txtPrice->SetColor(isPayable ? ColorValue::ENABLE_TEXT_COLOR : ColorValue::DISABLE_TEXT_COLOR);
}

void GrowthRow::ShowAvailable(bool isAvailable) {
  _btnLevelup->SetInteractable(isAvailable);
  _alarm->SetActive(isAvailable);
}

void GrowthRow::Celebrate() {
  SoundManager::Instance().PlaySound("raxen_sfx_stat_leveup");
  UI_Toast_PlayerPower::Instance().Open(_powerKey);
  kit::PlayShine(*_onLevelUp);
}

void GrowthRow::CountSpent(double amount) {
  // Kept apart from the sum, so that a purchase for 0 still counts.
  _isLevelUp = true;
  _totalAmount += amount;
}

void GrowthRow::Report(int previousLevel, double amount) const {
  Analytics().STAT_GROWTH(_growthType, _slotIndex, previousLevel, Level(), amount);
}

// Takes the bare fraction: 0.1234 becomes 12.34%.
std::string ToFinePercent(double fraction) { return Format("{0:N2}%", fraction * 100); }

}  // namespace raxen
