/*
 * Sets up the monster factory with its skeleton lists and one template for each kind of monster. A
 * template is a function that turns a scene object into a finished monster: it adds the class,
 * marks it with its kind and pool amount, and attaches the parts. The table at the end holds what
 * differs between the kinds.
 */
#include "battle/characters/monster_kinds.h"

#include "battle/battles/dragon_dungeon_monster_object.h"
#include "battle/battles/dungeon_monsters.h"
#include "battle/battles/intro_battle.h"
#include "battle/battles/promotion_monster_object.h"
#include "battle/battles/stage_monsters.h"
#include "battle/characters/character_prefabs.h"
#include "battle/characters/monster_object_factory.h"
#include "engine/particles/particle_effect.h"
#include "engine/skeleton/skeleton_library.h"

namespace raxen {

namespace {

// Table entries name only what departs from these defaults: the dragon's {} means a pool of one, a
// push back, the "death" effect and no entry effect.
struct MonsterTraits {
  int poolAmount = 1;
  Recoil recoil = Recoil::PushedBack;
  const char* deathEffect = "death";
  /// For one that appears in plain view.
  const char* entryEffect = nullptr;
};

template <class Monster>
Prefab<MonsterObject> Kind(Enum_MonsterType type, MonsterTraits traits) {
  // Captured by value, because the template is called after Kind has returned. The effect names
  // are string literals, so their pointers stay valid.
  return [type, traits](SceneObject& object) -> MonsterObject& {
    object.SetName(TypeName<Monster>());
    MonsterObject& monster = object.AddComponent<Monster>();
    // The factory's Make finds a pooled monster by this value, so it has to match the kind that
    // callers ask for.
    monster.MonsterType = type;
    monster.PoolAmount = traits.poolAmount;
    AddMonsterParts(monster, traits.recoil, traits.deathEffect);
    if (traits.entryEffect != nullptr) {
      SceneObject& entry = object.CreateChild("Entry");
      entry.SetLocalScale({1.6f, 1.6f});
      entry.AddComponent<ParticleEffect>(traits.entryEffect);
    }
    return monster;
  };
}

}  // namespace

MonsterObjectFactory& AddMonsterObjectFactory(SceneObject& object) {
  using Type = Enum_MonsterType;
  auto& factory = object.AddComponent<MonsterObjectFactory>();
  // Make indexes both lists by monster type index, so their order matters: inserting a skeleton in
  // the middle changes the look of the types after it.
  factory.SkeletonDataAssets = SkeletonLibrary::List("monsters");
  factory.BossSkeletonDataAssets = SkeletonLibrary::List("bosses");
  factory.m_ItemsToPool = {
      Kind<StageMonsterObject>(Type::StageMonster, {.poolAmount = 12, .recoil = Recoil::Flinches}),
      Kind<StageMiniBossMonster>(Type::StageMiniBossMonster, {.recoil = Recoil::Flinches}),
      Kind<StageBossMonster>(Type::StageBossMonster, {.deathEffect = "death_boss", .entryEffect = "spawn"}),
      Kind<PromotionMonsterObject>(Type::PromotionBossMonster, {.deathEffect = "death_boss"}),
      Kind<GoblinDungeonMonsterObject>(Type::GoblinDungeonMonster, {.poolAmount = 3, .recoil = Recoil::Flinches}),
      Kind<EquipmentDungeonMonsterObject>(Type::EquipmentDungeonMonster, {.poolAmount = 8, .recoil = Recoil::Flinches}),
      Kind<DragonDungeonMonsterObject>(Type::DragonDungeonMonster, {}),
      Kind<TowerDungeonMonsterObject>(Type::TowerDungeonMonster, {.deathEffect = "death_boss"}),
      // The intro's foe stands still in a fixed frame while the hero learns the rage.
      Kind<IntroMonsterObject>(Type::IntroMonster, {.recoil = Recoil::None}),
  };
  return factory;
}

}  // namespace raxen
