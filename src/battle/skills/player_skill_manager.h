#pragma once

#include <vector>

#include "battle/characters/character_ability.h"
#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

class BuffAbility;
class DetectAbility;
class EquipmentSetSkill;
class PlayerActiveSkill;
class PlayerObject;
class PlayerPassiveSkill;
class PlayerSkill;

/// Runs the hero's skills: follows the slots of the current preset, counts their cooldowns, casts by itself when the
/// player wishes it, and relays the hero's fight to the passive skills and the set skill.
class PlayerSkillManager final : public SingletonBehaviour<PlayerSkillManager>, public GameEventListener<RefreshEvent> {
 public:
  /// The skills and the set skills are the components below these two, in order.
  void SetSkillParents(SceneObject& playerSkillParent, SceneObject& equipmentSetSkillParent);

  void InitSkill();
  void RefreshActiveSkill();
  void RefreshPassiveSkill();
  void RefreshSkill();
  void OnGameEvent(RefreshEvent event) override;

  /// Null for an index outside the table, or a skill of the other kind.
  PlayerSkill* GetSkill(int index) const;
  PlayerActiveSkill* GetActiveSkill(int index) const;
  PlayerPassiveSkill* GetPassiveSkill(int index) const;

  /// An index outside the list is ignored.
  void TryEquipSetSkill(int index);
  void UnEquipSetSkill() { _equippedSetSkill = nullptr; }

  void ResetSkillCoolTime();
  void HideSkills();

  void OnAttack(CharacterObject& target);
  void OnHit(CharacterObject* from);
  void OnEnemyKill();
  void OnDeath(double& damage);
  void OnRaxenStart();
  void OnRaxenEnd();
  void OnHealthChange();

  /// For developers: while it is set, a cast leaves the skill ready. It holds for the rest of the run, whichever
  /// scenes come and go, and may be set before any fight exists.
  static bool ZeroCoolTime();
  static void SetZeroCoolTime(bool isOn);

 private:
  /// A passive skill in a slot, with the level at which it last heard of itself.
  struct EquippedPassive {
    PlayerPassiveSkill* skill;
    int level;
  };

  void OnCreate() override;
  void OnFrame() override;
  bool MayCastAutomatically() const;

  template <class Visit>
  void ForEachPassive(Visit visit);
  template <class Visit>
  void ForEachEquipped(Visit visit);

  SceneObject* _playerSkillParent = nullptr;
  std::vector<PlayerSkill*> _playerSkillList;
  SceneObject* _equipmentSetSkillParent = nullptr;
  std::vector<EquipmentSetSkill*> _equipmentSetSkillList;

  // In slot order, without the empty slots.
  std::vector<PlayerActiveSkill*> _equippedActiveSkills;
  std::vector<EquippedPassive> _equippedPassiveSkills;
  EquipmentSetSkill* _equippedSetSkill = nullptr;

  PlayerObject* _playerObject = nullptr;
  DetectAbility* _detectAbility = nullptr;
  BuffAbility* _buffAbility = nullptr;
  float _skillIntervalTimer = 0;
};

/// Room for skills that a fighter carries itself. The hero's are PlayerSkillManager's.
class PlayerSkillAbility final : public CharacterAbility {
 public:
  std::vector<PlayerActiveSkill*> ActiveSkills;
  std::vector<PlayerPassiveSkill*> PassiveSkills;
  float Interval = 1;
};

enum class Enum_SkillEventType : int { Use = 0 };

struct SkillEvent {
  static void Trigger(Enum_SkillEventType type, int index);

  Enum_SkillEventType Type = Enum_SkillEventType::Use;
  int Index = 0;
};

}  // namespace raxen
