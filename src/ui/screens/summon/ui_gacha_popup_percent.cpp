/*
 * Shows the chances of one summon kind, with arrows to browse its levels. Opening with a type
 * picks the player's current level and fills the star table, which doesn't depend on the level.
 * Refresh then redraws the grade chances whenever the level changes. Levels are zero-based here
 * and shown from 1.
 */
#include "ui/screens/summon/ui_gacha_popup_percent.h"

#include <algorithm>
#include <span>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr Color kNoChance = {0.5f, 0.5f, 0.5f};

// A level without a row gives an empty span. Otherwise the span only points into the row, so the
// table has to outlive it.
std::span<const float> WeightsAt(const auto& rows, int level) {
  return HasIndex(rows, level) ? std::span<const float>(rows[level].percents) : std::span<const float>();
}

}  // namespace

void UI_Gacha_Popup_Percent::Open(Enum_GachaType gachaType) {
  _selectedType = gachaType;
  _selectedLevel = PlayerDataManager::GachaData().GetGachaLevel(gachaType);
  const auto& stars = SpecDataManager::Instance().GetSpecEquipmentStarPercent();
  for (int i = 0; i < CountOf(_txtStarPercentList); ++i)
    _txtStarPercentList[i]->SetText(Format("{0}%", stars.at(i).percent));
  // Skills have no star chances to show.
  _starTable->SetActive(gachaType != Enum_GachaType::SkillGacha);
  // Type and level are set by now, so the popup opens on the right page.
  Open();
}

void UI_Gacha_Popup_Percent::Refresh() {
  _txtLevel->SetText(Format("Lv. {0}", _selectedLevel + 1));
  _btnArrowLeft->SetActive(_selectedLevel > 0);
  _btnArrowRight->SetActive(_selectedLevel < LastLevel());

  const SpecDataManager& spec = SpecDataManager::Instance();
  const std::span<const float> weights = _selectedType == Enum_GachaType::SkillGacha
                                             ? WeightsAt(spec.GetSpecSkillGachaPercent(), _selectedLevel)
                                             : WeightsAt(spec.GetSpecEquipmentGachaPercent(), _selectedLevel);
  // With no chances for this level there is nothing to show, so the popup closes instead of
  // keeping old numbers.
  if (weights.empty()) return Close();
  for (int grade = 0; grade < CountOf(_txtGachaPercentList); ++grade) {
    // Grades beyond the end of the row count as 0 and are greyed out below.
    const float weight = HasIndex(weights, grade) ? weights[grade] : 0;
    _txtGachaPercentList[grade]->SetText(Format("{0:N2}%", weight));
    _txtGachaPercentList[grade]->SetColor(weight != 0 ? Color{} : kNoChance);
  }
}

void UI_Gacha_Popup_Percent::OnClickArrow(bool isLeft) {
  // The clamp holds the level at either end, even if an arrow is pressed there.
  _selectedLevel = std::clamp(_selectedLevel + (isLeft ? -1 : 1), 0, LastLevel());
  Refresh();
}

int UI_Gacha_Popup_Percent::LastLevel() const {
  // A kind with no levels would give -1; the floor of 0 keeps the clamp's bounds in order and
  // leaves one page.
  return std::max(PlayerDataManager::GachaData().GetGachaMaxLevel(_selectedType) - 1, 0);
}

}  // namespace raxen
