#pragma once

#include "framework/singleton_behaviour.h"
#include "ui/hud/battle_bar.h"
#include "ui/hud/seconds_text.h"

namespace raxen {

class CharacterObject;
class DragonDungeonBattle;
class DragonDungeonMonsterObject;
class EquipmentDungeonBattle;
class TowerDungeonBattle;

/// The base of a dungeon's bar: hidden until its battle shows it, with the battle's title and the way out.
template <class T>
class UI_DungeonBar : public SingletonBehaviour<T> {
 public:
  void Hide() {
    _owner = nullptr;
    this->SafeSetActive(false);
  }

  void OnClickExitButton() {
    AskToGiveUp([this] { Hide(); });
  }

 protected:
  void OnCreate() override {
    SingletonBehaviour<T>::OnCreate();
    Hide();
  }

  /// `owner` is the fighter whose health the bar shows, if it shows any.
  void Open(CharacterObject* owner) {
    _owner = owner;
    ShowBattleTitle(*_txtStageTitle);
    this->SafeSetActive(true);
  }

  Text* _txtStageTitle = nullptr;
  Handle<CharacterObject> _owner;
};

/// The health of the gold goblin who is being chased.
class UI_GoblinDungeonProgressBar final : public UI_DungeonBar<UI_GoblinDungeonProgressBar> {
 public:
  void Layout(kit::Node root);
  void Show(CharacterObject& owner);

 private:
  void OnLateFrame() override;

  SceneObject* _btnExit = nullptr;
  Healthbar* _healthbar = nullptr;
};

/// The way through a floor of the equipment dungeon. Its two marks light up where the monsters grow stronger.
class UI_EquipmentDungeonProgressBar final : public UI_DungeonBar<UI_EquipmentDungeonProgressBar> {
 public:
  void Layout(kit::Node root);

  /// Does nothing in another battle.
  void Show();

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Button* _imgNormalHurdle = nullptr;
  Button* _imgHardHurdle = nullptr;
  Slider* _sliderProgress = nullptr;
  const EquipmentDungeonBattle* _equipmentDungeon = nullptr;
};

/// The dragon's present health bar, and how many he has left.
class UI_DragonDungeonHealthBar final : public UI_DungeonBar<UI_DragonDungeonHealthBar> {
 public:
  void Layout(kit::Node root);
  void Show(DragonDungeonMonsterObject& owner);

 private:
  void OnLateFrame() override;

  Text* _txtRemainHealthBarCount = nullptr;
  Image* _imgBehindHealthBar = nullptr;
  Healthbar* _frontHealthbar = nullptr;
  int _dungeonMaxLevel = 0;
  int _shownCount = -1;
};

/// How near the dragon is to turning groggy, or to his recovery. It goes with his battle.
class UI_DragonDungeonGroggyBar final : public SingletonBehaviour<UI_DragonDungeonGroggyBar> {
 public:
  void Layout(kit::Node root);

  /// Does nothing in another battle.
  void Show();
  void Hide() { SafeSetActive(false); }

 private:
  void OnFrame() override;

  Text* _txtGroggyRemainTime = nullptr;
  Slider* _sliderGroggy = nullptr;
  SecondsText _seconds{"{0:N1}s"};
  const DragonDungeonBattle* _dragonDungeonBattle = nullptr;
};

/// The health of the boss of a tower's floor.
class UI_TowerDungeonHealthBar final : public UI_DungeonBar<UI_TowerDungeonHealthBar> {
 public:
  void Layout(kit::Node root);
  void Show(CharacterObject& owner);

 private:
  void OnLateFrame() override;

  const TowerDungeonBattle* _towerDungeonBattle = nullptr;
  Healthbar* _healthbar = nullptr;
};

}  // namespace raxen
