#pragma once

#include <memory>
#include <string>

#include "battle/characters/character_object.h"
#include "battle/characters/monster_type.h"

namespace raxen {

class FSMAbility;
class State;
class StateMachine;
struct AttackPreset;
class SkeletonDataAsset;

/// An enemy. It comes from MonsterObjectFactory, walks up to the hero and attacks him; each kind of battle derives its
/// own and changes what it needs.
class MonsterObject : public CharacterObject {
 public:
  using CharacterObject::Init;

  /// Sets the monster up for one life, and shows it.
  virtual void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                    const AttackPreset* attackPreset);

  /// Fills the sheet and the health from the level and the type index.
  virtual void InitStat();

  /// Play an animation `count` times over, and end with the last.
  virtual Task<> PlayAttackAnim(int count);
  virtual Task<> PlayAnimation(std::string animationName, int count);

  virtual std::string GetMonsterName() const;

  bool IsRangeAttackMonster() const;
  double GetHealthRate() const;

  /// Makes the monster stop and attack from further away, so that a group lines up.
  void AddDetectRange(float range);

  /// A group stands too close to be told apart, so the picture of its `slot`th member is set a little further back.
  /// This changes no distance of the fight.
  void StandInRank(int slot);

  bool TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;

  Enum_MonsterType MonsterType = Enum_MonsterType::None;

 protected:
  /// How much stronger a boss is than a common monster of his level.
  static constexpr double kBossDamageFactor = 10;
  static constexpr double kBossHealthFactor = 50;

  /// Registers the states, once for each object.
  virtual void InitFSM();
  virtual std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine);

  void OnInit() override;
  void OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;
  void OnDeath() override;

  /// Clears the sheet and gives the monster these, at full health. It notices the hero as far as it can hit him.
  void SetStats(double damage, double health, double moveSpeed, double attackRange);

  /// The number, the hit effect and, on a survivor, the flash.
  void ShowHit(double damage, Enum_DamageType damageType);

  FSMAbility* _fsmAbility = nullptr;
  bool _fsmInited = false;
  int _level = 0;
  int _monsterTypeIndex = 0;
};

}  // namespace raxen
