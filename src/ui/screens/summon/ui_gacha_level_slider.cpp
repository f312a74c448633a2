/*
 * Shows the level, progress and level reward of one summon kind, read afresh from the save data at
 * each refresh. Levels count from 0 in the data and from 1 on screen. The same widget covers kinds
 * without levels, kinds at their last level and owners that want no reward shown.
 */
#include "ui/screens/summon/ui_gacha_level_slider.h"

#include "gamedata/progression/gacha_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"
#include "ui/screens/summon/ui_gacha.h"

namespace raxen {

void UI_Gacha_LevelSlider::InitGachaType(Enum_GachaType type) {
  _gachaType = type;
  Refresh();
}

void UI_Gacha_LevelSlider::Refresh() {
  const GachaData& summons = PlayerDataManager::GachaData();
  const int level = summons.GetGachaLevel(_gachaType);
  const int levels = summons.GetGachaMaxLevel(_gachaType);
  // With 10 levels, level 9 is the last, as 9 + 1 >= 10. A kind with 0 levels counts as being at
  // its last too.
  const bool isLastLevel = level + 1 >= levels;
  Localize::SetLocalizeText(*_txtGachaLevel, "UISummon_Level", level + 1);

  const int count = summons.GetGachaCount(_gachaType);
  // At the last level the count is its own target, which puts the gauge at its end.
  const int next = isLastLevel ? count : summons.GetNextRequireExp(_gachaType);
  _txtGachaProgress->SetText(isLastLevel ? "MAX" : Format("{0}/{1}", count, next));
  // The gauge covers the current level only: with bounds 30 and 80, a count of 45 stands 15 of 50
  // along, though the text reads 45/80.
  _sliderGachaProgress->SetRange(static_cast<float>(summons.GetPreRequireExp(_gachaType)), static_cast<float>(next));
  _sliderGachaProgress->SetValue(static_cast<float>(count));
  _sliderGachaProgress->Object().SetActive(levels != 0);
  _txtNoLevels->SetActive(levels == 0);

  // The last level's own reward would take a level beyond it, so it is never held out.
  const bool isClaimable = summons.IsEnableGetGachaLevelReward(_gachaType);
  const bool isOffered = _showGachaLevelReward && (isClaimable || !isLastLevel);
  const auto kind = GetGachaEquipmentType(_gachaType);
  // A kind that isn't equipment, or a reward not on offer, becomes -1 and empties the slot below.
  const int reward = kind && isOffered ? summons.GetGachaLevelRewardIndex(_gachaType) : -1;
  _levelRewardEquipmentSlot->Init(reward >= 0 ? SpecDataManager::Instance().GetEquipmentTypeSpecData(*kind).at(reward)
                                              : nullptr);
  _onEnableClaimShiny->SetActive(isClaimable);
  _onEnableClaimNotification->SetActive(isClaimable);
}

void UI_Gacha_LevelSlider::OnClickLevelInfoButton() { UI_Gacha::Instance().OpenGachaPercent(_gachaType); }

void UI_Gacha_LevelSlider::OnClickGachaLevelRewardButton() {
  // A refused claim changes nothing, so only a successful one redraws.
  if (PlayerDataManager::GachaData().TryClaimGachaLevelReward(_gachaType)) Refresh();
}

}  // namespace raxen
