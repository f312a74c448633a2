#pragma once

#include "battle/characters/monster_object.h"
#include "battle/characters/player_object.h"

namespace raxen {

class ToolAbility;
struct SkeletonData;

/// The hero whom the tool's canvas drives. His sheet is his own: the player's stats, costume and equipment leave him
/// alone. He takes no hits either, since he has no state to die in.
class Tool_PlayerObject final : public PlayerObject {
 public:
  void ChangeStateToAttack();
  void ChangeStateToSkill();
  void ChangeStateToRun();
  void ChangeStateToIdle();

  void SetAttackPreset(AttackPreset* preset);
  void SetSkillPresetIndex(int index);
  void ChangeContinuousAttackMode(bool isOn);
  void ChangeRandomAttackMode(bool isOn);
  void ChangeRaxenMode(bool isOn);

  void SetPlayerAttackSpeed(float speed) { Stat[Enum_StatType::AttackSpeed] = speed; }
  void SetPlayerMoveSpeed(float speed) { Stat[Enum_StatType::MoveSpeed] = speed; }

  const SkeletonData& GetSkeletonData() const;

  void RefreshWeapon() {}
  void RefreshStat() override {}
  void OnGameEvent(RefreshEvent /*event*/) override {}
  bool TryTakeHit(double /*damage*/, Enum_DamageType /*damageType*/, CharacterObject* /*from*/) override {
    return false;
  }

 private:
  void OnCreate() override;
  void OnStart() override;

  ToolAbility* _toolAbility = nullptr;
};

/// A hero for tool scenes that want the game's own run, skill and attack states. He stands until he is told otherwise.
class ToolPlayerObject final : public PlayerObject {
 private:
  void OnCreate() override;
  void OnStart() override;
};

/// A practice target: it stands still, shows no hit and never dies.
class Tool_MonsterObject final : public MonsterObject {
 private:
  void OnStart() override;
  void OnTakeHit(double /*damage*/, Enum_DamageType /*damageType*/, CharacterObject* /*from*/) override {}
  void OnDeath() override;
};

}  // namespace raxen
