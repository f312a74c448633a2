/*
 * Feeds the bars of the dungeon fights. A Show method binds the fighter or battle and makes the
 * bar visible, and the frame methods then copy the current values into sliders and texts. The
 * battles are held as plain pointers that the next Show replaces.
 */
#include "ui/hud/ui_dungeon_bars.h"

#include "battle/battles/battle_manager.h"
#include "battle/battles/dragon_dungeon_battle.h"
#include "battle/battles/dragon_dungeon_monster_object.h"
#include "battle/battles/equipment_dungeon_battle.h"
#include "battle/battles/tower_dungeon_battle.h"
#include "battle/presentation/healthbar.h"
#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// Null if there is no current battle or it is of another type, so callers have to check.
template <class T>
const T* CurrentBattleAs() {
  return dynamic_cast<const T*>(BattleManager::Instance().CurrentBattle());
}

const SpecDungeonSystemValue& Rules() { return SpecDataManager::Instance().GetSpecDungeonSystemValue().at(0); }

}  // namespace

void UI_GoblinDungeonProgressBar::Show(CharacterObject& owner) {
  _healthbar->InitOwner(owner);
  // Comes after InitOwner, so the health bar has its owner before the bar is seen.
  Open(&owner);
}

void UI_GoblinDungeonProgressBar::OnLateFrame() {
  if (_owner) _healthbar->UpdateHealth();
}

void UI_EquipmentDungeonProgressBar::Show() {
  const auto* battle = CurrentBattleAs<EquipmentDungeonBattle>();
  if (battle == nullptr) return;
  _equipmentDungeon = battle;
  // No fighter is passed, as this bar shows progress and not health.
  Open(nullptr);
}

void UI_EquipmentDungeonProgressBar::OnCreate() {
  // The hurdles are fractions of the slider: with a width of 600, a hurdle of 0.5 would stand at
  // 300. They are placed once, before the base's OnCreate hides the bar.
  const float width = _sliderProgress->Transform().LaidOutSize().x;
  _imgNormalHurdle->Transform().SetAnchoredPosition({width * Rules().equipNormalHurdle, 0});
  _imgHardHurdle->Transform().SetAnchoredPosition({width * Rules().equipHardHurdle, 0});
  UI_DungeonBar::OnCreate();
}

void UI_EquipmentDungeonProgressBar::OnLateFrame() {
  if (_equipmentDungeon == nullptr) return;
  const float progress = _equipmentDungeon->GetProgress();
  _sliderProgress->SetValue(progress);
  // A mark lights up only once the progress is past it, not when it is just reached.
  _imgNormalHurdle->SetInteractable(Rules().equipNormalHurdle < progress);
  _imgHardHurdle->SetInteractable(Rules().equipHardHurdle < progress);
}

void UI_DragonDungeonHealthBar::Show(DragonDungeonMonsterObject& owner) {
  _frontHealthbar->InitOwner(owner);
  // Every level of the dragon stands for one health bar, so the size of the table is their number.
  _dungeonMaxLevel = CountOf(SpecDataManager::Instance().GetSpecDragonDungeon());
  Open(&owner);
}

void UI_DragonDungeonHealthBar::OnLateFrame() {
  if (!_owner || _owner->IsDeath()) return SafeSetActive(false);
  // With 10 levels, a dragon at level 3 shows x7. The cast holds because Show accepts nothing but
  // a dragon as owner.
  const int count = _dungeonMaxLevel - static_cast<const DragonDungeonMonsterObject&>(*_owner).GetLevel();
  // The text is rewritten only for a new count. The field starts at -1, so that a first count of 0
  // is written too.
  if (count != _shownCount) {
    _shownCount = count;
    _txtRemainHealthBarCount->SetText(Format("x{0}", count));
  }
  _frontHealthbar->UpdateHealth();
}

void UI_DragonDungeonGroggyBar::Show() {
  // In another battle this clears the old pointer, and OnFrame then hides a bar that was still
  // open.
  _dragonDungeonBattle = CurrentBattleAs<DragonDungeonBattle>();
  if (_dragonDungeonBattle != nullptr) SafeSetActive(true);
}

void UI_DragonDungeonGroggyBar::OnFrame() {
  if (_dragonDungeonBattle == nullptr || !_dragonDungeonBattle->IsCurrentBattle()) return Hide();
  _seconds.Show(*_txtGroggyRemainTime, _dragonDungeonBattle->GroggyTime());
  _sliderGroggy->SetValue(_dragonDungeonBattle->GroggyNormalizedValue());
}

void UI_TowerDungeonHealthBar::Show(CharacterObject& owner) {
  _healthbar->InitOwner(owner);
  _towerDungeonBattle = CurrentBattleAs<TowerDungeonBattle>();
  Open(&owner);
}

void UI_TowerDungeonHealthBar::OnLateFrame() {
  // Without a tower battle at the time of Show, the bar opens but its health is not updated.
  if (_towerDungeonBattle != nullptr) _healthbar->UpdateHealth();
}

}  // namespace raxen
