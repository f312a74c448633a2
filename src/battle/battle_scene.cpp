/*
 * Builds the objects of the fight under one root, and answers the data layer's calls about battles
 * and skills. BuildBattleScene creates the manager, the hero, the pools, the skills and the
 * battles in an order that later parts rely on, and registers with the floating origin what it has
 * to carry. The port adapters keep no pointer to a manager but look it up at each call, so they
 * can be wired before a scene exists.
 */
#include "battle/battle_scene.h"

#include "battle/battles/battle_kinds.h"
#include "battle/battles/battle_manager.h"
#include "battle/characters/character_prefabs.h"
#include "battle/characters/monster_kinds.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/damage_text.h"
#include "battle/presentation/drop_item.h"
#include "battle/presentation/floating_origin.h"
#include "battle/presentation/healthbar.h"
#include "battle/presentation/hit_vfx.h"
#include "battle/presentation/slow_manager.h"
#include "battle/presentation/touch_effect.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "battle/skills/skill_classes.h"
#include "engine/core/port.h"
#include "gamedata/ports/set_skill_port.h"

namespace raxen {

namespace {

class BattlesOfTheScene final : public BattlePort {
 public:
  // Does nothing while there is no BattleManager, as before the battle scene is built.
  void BattleInitialize(Enum_BattleType type, int level, bool blackout) override {
    if (BattleManager* battles = BattleManager::TryGetInstance()) battles->BattleInitialize(type, level, blackout);
  }

  // True only for an existing skill of the kind asked for that is not enabled. A missing manager,
  // an empty index or a passive skill asked for as an active one gives false.
  bool IsSkillCoolingDown(int skillIndex, bool isPassive) override {
    const PlayerSkillManager* skills = PlayerSkillManager::TryGetInstance();
    const PlayerSkill* skill = skills != nullptr ? skills->GetSkill(skillIndex) : nullptr;
    return skill != nullptr && skill->IsPassive == isPassive && !skill->IsSkillEnable();
  }
};

class SetSkillsOfTheHero final : public SetSkillPort {
 public:
  void TryEquipSetSkill(int index) override {
    if (PlayerSkillManager* skills = PlayerSkillManager::TryGetInstance()) skills->TryEquipSetSkill(index);
  }

  void UnEquipSetSkill() override {
    if (PlayerSkillManager* skills = PlayerSkillManager::TryGetInstance()) skills->UnEquipSetSkill();
  }
};

// Puts the component on a child of its own, named after the component's type.
template <class T>
T& Add(SceneObject& parent) {
  return parent.CreateChild(TypeName<T>()).template AddComponent<T>();
}

void AddSkills(SceneObject& root, FloatingOrigin& origin) {
  auto& manager = Add<PlayerSkillManager>(root);
  SceneObject& skills = manager.Object().CreateChild("Skills");
  SceneObject& setSkills = manager.Object().CreateChild("SetSkills");
  AddPlayerSkills(skills);
  AddEquipmentSetSkills(setSkills);
  manager.SetSkillParents(skills, setSkills);
  origin.CarryChildrenOf(skills);
  origin.CarryChildrenOf(setSkills);
}

}  // namespace

PlayerObject& AddPlayer(SceneObject& object) {
  auto& player = object.AddComponent<PlayerObject>();
  AddPlayerParts(player);
  return player;
}

BattleManager& BuildBattleScene(const Prefab<PlayerObject>& hero) {
  SceneObject& root = SceneObject::Create("Battle");
  auto& manager = Add<BattleManager>(root);
  auto& origin = Add<FloatingOrigin>(root);

  // The hero comes before his skills, which give him buffs as soon as they are created.
  PlayerObject& player = hero(root.CreateChild("Player"));
  // Must come before AddBattles, because each Battle takes the hero from the manager in OnCreate.
  manager.SetPlayerObject(player);
  origin.Carry(player.Object());

  auto& camera = Add<BattleCamera>(root);
  // The camera needs the hero's object as its target, so it is created after him.
  camera.SetTarget(player.Object());
  origin.Carry(camera.Object());
  Add<BackgroundManager>(root);
  Add<BlackoutManager>(root);
  Add<SlowManager>(root);

  // The pools hand over their children, whereas the hero and the camera are carried as single
  // objects.
  origin.CarryChildrenOf(AddMonsterObjectFactory(root.CreateChild("MonsterObjectFactory")).Object());
  origin.CarryChildrenOf(Add<HealthbarFactory>(root).Object());
  origin.CarryChildrenOf(Add<DamageTextFactory>(root).Object());
  origin.CarryChildrenOf(Add<HitVFXFactory>(root).Object());
  Add<DropItemFactory>(root);
  Add<TouchEffectFactory>(root);

  AddSkills(root, origin);
  AddBattles(root.CreateChild("Battles"));
  return manager;
}

void WireBattlePorts() {
  Port<BattlePort>::Wire<BattlesOfTheScene>();
  Port<SetSkillPort>::Wire<SetSkillsOfTheHero>();
}

}  // namespace raxen
