#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class PlayerSkillManager;
class SkillTool_AttackPresetSetting;
class Tool_MonsterObject;
class Tool_PlayerObject;
struct AttackPreset;

enum class Enum_BackgroundType : int { Stage = 0, Dungeon = 1 };

/// The controls of the skill preview: they pick a swing, play it, and set the hero's weapons, mode and speeds.
class CanvasSkillTool final : public Component {
 public:
  CanvasSkillTool(Tool_PlayerObject& player, Tool_MonsterObject& target) : _player(&player), _target(&target) {}

  void Layout(kit::Node root);

  /// Each index is kept within its list. The background's changes only its label.
  void AddAttackPresetIndex(int number);
  void ResetAttackPresetIndex();
  void AddSkillPresetIndex(int number);
  void ResetSkillPresetIndex();
  void AddBackgroundSetIndex(int number);

  void PlayAttack();
  void PlaySkill();
  void PlayIdle();
  void PlayRun();

  /// These three go back to the first swing.
  void ChangeWeaponLeftHand(int weaponIndex) { ChangeWeapon(true, weaponIndex); }
  void ChangeWeaponRightHand(int weaponIndex) { ChangeWeapon(false, weaponIndex); }
  void ChangeRaxenMode(bool isOn);

  void ChangeContinuousAttackMode(bool isOn);
  void ChangeRandomAttackMode(bool isOn);
  void SetPlayerAttackSpeed(float speed);
  void SetPlayerMoveSpeed(float speed);

  /// Hits the practice target, which shows nothing of it.
  void ShowDamageText(bool isCritical);

 private:
  void LayOutChoices(kit::Node panel);
  void LayOutActions(kit::Node bar);

  void OnStart() override;
  void OnFrame() override;

  void SetCurrentAttackPreset();
  void ChangeWeapon(bool isLeft, int weaponIndex);
  void ShowOutfit();
  void StartToolBattle();
  void OnClickBossChallenge();
  void OnClickBack();

  Text* txtAttackPresetName = nullptr;
  Text* txtSkillPresetName = nullptr;
  Text* txtCurrentWeaponCombination = nullptr;
  Text* txtBackgroundSetName = nullptr;
  Text* txtAttackSpeed = nullptr;
  Text* txtMoveSpeed = nullptr;
  SkillTool_AttackPresetSetting* AttackPresetSetting = nullptr;
  Slider* _sliderAttackSpeed = nullptr;
  Slider* _sliderMoveSpeed = nullptr;
  Toggle* _toggleRaxen = nullptr;
  Button* _btnBossChallenge = nullptr;

  Tool_PlayerObject* _player;
  Tool_MonsterObject* _target;
  PlayerSkillManager* _skillManager = nullptr;
  AttackPreset* _currentAttackPreset = nullptr;
  int _attackPresetIndex = 0;
  int _skillPresetIndex = 0;
  int _backgroundSetIndex = 0;
};

}  // namespace raxen
