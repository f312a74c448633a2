/*
 * Draws the row of one rune stat and runs its level-up, a try that can fail. The slot index picks
 * the picture in Init, and in Refresh it finds the stat, chance, held amount and values in the
 * spec table and the saved rune data. A click first asks whether a try is allowed, then leaves the
 * outcome to TryLevelUp and reports it in a toast.
 */
#include "ui/screens/growth/ui_player_rune.h"

#include "framework/asset_manager.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Player_Rune_Slot::Init(int slotIndex) {
  GrowthRow::Init(slotIndex);
  _imgRune->SetSprite(AssetManager::Instance().GetSprite(Enum_RewardType::Rune, slotIndex));
}

void UI_Player_Rune_Slot::Refresh() {
  const RuneGrowthData& runes = PlayerDataManager::RuneGrowthData();
  const Enum_StatType stat = SpecDataManager::Instance().GetSpecPlayerRuneGrowth().at(_slotIndex).statType;
  const std::string name = StringValue::GetStatName(stat);
  ShowStat(stat, Format("{0} Lv.{1}", name, Level()));
  ShowValues(ToFinePercent(runes.GetValue(_slotIndex)), ToFinePercent(runes.GetNextValue(_slotIndex)));
  Localize::SetLocalizeText(*_txtRuneName, "UIGrowth_Rune_Slot", name);
  Localize::SetLocalizeText(*_txtProbability, "UIGrowth_Rune_Percentage", runes.GetProbability(_slotIndex));

  const int held = runes.GetRuneAmount(_slotIndex);
  // The cost is always one rune, so three held read 3/1.
  _txtPrice->SetText(Format("{0}/{1}", held, 1));
  // At the maximum level the price no longer shows as payable, even with runes left.
  ShowPriceColor(held > 0 && !runes.IsMaxLevel(_slotIndex));
  ShowAvailable(runes.IsEnableLevelUp(_slotIndex));
}

void UI_Player_Rune_Slot::OnClickButtonLevelUp() {
  RuneGrowthData& runes = PlayerDataManager::RuneGrowthData();
  if (!runes.IsEnableLevelUp(_slotIndex)) return Refresh();
  if (runes.TryLevelUp(_slotIndex)) {
    Celebrate();
    UI_Toast_RuneResult::Instance().Success();
  } else {
    UI_Toast_RuneResult::Instance().Fail();
    Refresh();
  }
  // Both outcomes reach this point, so a failed try also advances the guide and counts as one
  // spent.
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_RuneGrowth_LevelUpAny, 1);
  CountSpent(1);
}

int UI_Player_Rune_Slot::Level() const { return PlayerDataManager::RuneGrowthData().GetLevel(_slotIndex); }

}  // namespace raxen
