#pragma once

#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class CharacterObject;
class Healthbar;
class MonsterObject;

/// The health of a stage's or a promotion's boss, with the way out of the fight. It shows while that boss lives.
class UI_BossHealthbar final : public SingletonBehaviour<UI_BossHealthbar> {
 public:
  void Layout(kit::Node root);

  void Show(MonsterObject& owner);
  void Hide();

  void OnToggleAutoChallenge(bool isOn);
  void OnClickExitButton();

 private:
  void OnLateFrame() override;

  Text* _txtStageTitle = nullptr;
  Text* _txtBossName = nullptr;
  Toggle* _toggleAutoChallenge = nullptr;
  SceneObject* _btnExit = nullptr;
  Healthbar* _healthbar = nullptr;
  Handle<CharacterObject> _owner;
};

}  // namespace raxen
