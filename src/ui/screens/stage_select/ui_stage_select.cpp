/*
 * Turns one zero-based stage number into everything the stage picker shows. Opening derives the
 * difficulty and chapter from the player's current stage. Refresh then numbers the slots from
 * those two and redraws the arrows, chapter art, move button and rewards. A click on a slot comes
 * back through SelectSlot with the full stage number, while the tabs and arrows go through
 * ShowChapter. Browsing leaves the selected stage alone, so the rewards and the move button may
 * belong to a stage on another page.
 */
#include "ui/screens/stage_select/ui_stage_select.h"

#include "engine/core/numeric.h"
#include "engine/render/sprite.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_StageSelect_Slot::Init(int stage) {
  _data = stage;
  const StageData& stages = PlayerDataManager::StageData();
  _imgCurrent->SetActive(stage == stages.StageLevel);
  // The highest stage reached is neither cleared nor locked: below it the check shows, above it
  // the lock.
  _imgClear->SetActive(stage < stages.HighestStageLevel);
  _imgLock->SetActive(stage > stages.HighestStageLevel);
  // The label restarts with each difficulty: stage 73 gives 73 % 50 / 10 + 1 = 3 and 73 % 10 + 1 =
  // 4, so "3-4".
  _txtStage->SetText(Format("{0}-{1}",
                            stage % UI_StageSelect::kStagesPerDifficulty / UI_StageSelect::kStagesPerChapter + 1,
                            stage % UI_StageSelect::kStagesPerChapter + 1));
}

void UI_StageSelect_Slot::SetSelected(bool isSelected) { _imgOnSelect->SetActive(isSelected); }

void UI_StageSelect_Slot::OnClickButton() {
  if (OnClick) OnClick(_data);
}

void UI_StageSelect::Open() {
  // Clamped because the number picks a tab below. With five tabs the last valid stage is 5 * 50 -
  // 1 = 249; 250 would ask for a sixth.
  _selectedStage =
      std::clamp(PlayerDataManager::StageData().StageLevel, 0, CountOf(_toggles) * kStagesPerDifficulty - 1);
  // Stage 73 lands on difficulty 1, chapter 73 % 50 / 10 = 2 and slot 73 % 10 = 3.
  _difficulty = _selectedStage / kStagesPerDifficulty;
  _chapter = _selectedStage % kStagesPerDifficulty / kStagesPerChapter;
  // Measured before the opening motion shrinks the window to nothing.
  _scrollRect->ScrollTo(RectTransform::Of(_slots[_selectedStage % kStagesPerChapter]->Object()));
  UI_BasePopup::Open();
}

void UI_StageSelect::Refresh() {
  _toggles[_difficulty]->SetIsOn(true);
  _btnPrevious->Object().SetActive(_chapter > 0);
  _btnNext->Object().SetActive(_chapter < kChapters - 1);
  // Difficulty 1 and chapter 2 start at 50 + 20 = 70, so ten slots take 70 to 79. The increment
  // waits for the comparison below, after Init has used the same number.
  for (int stage = _difficulty * kStagesPerDifficulty + _chapter * kStagesPerChapter; auto* slot : _slots) {
    slot->Init(stage);
    slot->SetSelected(stage++ == _selectedStage);
  }
  Localize::SetLocalizeText(*_txtChapter, Format("Stage_{0}", _chapter));
  _imgChapter->SetSprite(Sprite::Find(Format("areas/{0}", _chapter)));

  const StageData& stages = PlayerDataManager::StageData();
  // A locked stage can be selected to see its rewards, but not moved to; nor can the one already
  // being fought.
  _btnMove->SetInteractable(_selectedStage <= stages.HighestStageLevel && _selectedStage != stages.StageLevel);
  ShowRewards();
}

void UI_StageSelect::SelectSlot(int index) {
  _selectedStage = index;
  Refresh();
}

void UI_StageSelect::OnClickMoveStage() {
  PlayerDataManager::StageData().TryStartStage(_selectedStage);  // which closes every screen
}

void UI_StageSelect::ShowChapter(int difficulty, int chapter) {
  // Stepping past either end changes nothing, neither the page nor the scroll position.
  if (chapter < 0 || chapter >= kChapters) return;
  _difficulty = difficulty;
  _chapter = chapter;
  _scrollRect->ScrollToStart();
  Refresh();
}

void UI_StageSelect::ShowRewards() {
  const auto& table = SpecDataManager::Instance().GetSpecStage();
  // A stage without a spec row shows an empty reward list.
  if (!HasIndex(table, _selectedStage)) return UI_RewardSlot::Fill(_rewardSlots, *_rewardParent, {});
  const SpecStage& stage = table[_selectedStage];
  const Reward rewards[] = {Reward(Enum_CurrencyType::Gold, stage.gold),
                            Reward(Enum_CurrencyType::EnchantStone, stage.enchantStone),
                            Reward(Enum_CurrencyType::Dice, 1),
                            Reward(Enum_EquipmentType::Weapon, stage.weaponIndex, 1),
                            Reward(Enum_EquipmentType::Ring, stage.ringIndex, 1),
                            Reward(Enum_EquipmentType::Gauntlet, stage.gauntletIndex, 1),
                            Reward(Enum_EquipmentType::Amulet, stage.necklessIndex, stage.necklessProb > 0 ? 1 : 0)};
  UI_RewardSlot::Fill(_rewardSlots, *_rewardParent, rewards);
}

}  // namespace raxen
