/*
 * Assembles heroes and monsters out of components. Both begin with AddFighterParts, which builds
 * the model and the abilities they share, and then get what only their own side has. The order of
 * the AddComponent calls matters, because a fighter runs its abilities in the order in which they
 * were added.
 */
#include "battle/characters/character_prefabs.h"

#include "battle/characters/animation_ability.h"
#include "battle/characters/detect_ability.h"
#include "battle/characters/fsm_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_abilities.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/movement_ability.h"
#include "battle/characters/player_attack_ability.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/presets.h"
#include "battle/presentation/status_marks.h"
#include "battle/skills/buff_ability.h"
#include "battle/skills/weapon_ability.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace raxen {

namespace {

// Monsters take the orders from 0 down, so the hero is in front of them all.
constexpr int kPlayerOrder = 1;

// On the monsters a pale flash reads as the hero's blow; the dark red one is left to the hero's own wounds.
constexpr Color kMonsterFlash = Color::Rgb(0xfff6e6, 0.75f);

/// What every fighter has.
void AddFighterParts(CharacterObject& fighter, int sortingOrder) {
  SceneObject& object = fighter.Object();
  fighter.Model = &object.CreateChild("Model");
  fighter.Model->AddComponent<SkeletonRenderer>().SetSorting(SortingLayer::Fighters, sortingOrder);

  // A child of the model, so the shadow moves and scales along with it.
  SceneObject& shadow = fighter.Model->CreateChild("Shadow");
  shadow.AddComponent<SpriteRenderer>(Sprite::Find("battle/shadow")).SetSorting(SortingLayer::BehindFighters);

  object.AddComponent<StateMachine>();
  object.AddComponent<FSMAbility>();
  object.AddComponent<AnimationAbility>();
  object.AddComponent<MovementAbility>();
  object.AddComponent<MeshRendererAbility>();
  // Takes the shadow's object, which therefore has to be built above.
  object.AddComponent<ShadowAbility>(&shadow);
  object.AddComponent<BuffAbility>();
  object.AddComponent<StatusMarks>();
}

// Looks the presets up by name and keeps their order. The list holds pointers, not copies, so the
// presets must outlive the fighter.
AttackPresetList Swings(std::initializer_list<std::string_view> names) {
  AttackPresetList swings;
  for (const std::string_view name : names) swings.push_back(&Presets<AttackPreset>::Get(name));
  return swings;
}

}  // namespace

void AddPlayerParts(PlayerObject& player) {
  AddFighterParts(player, kPlayerOrder);
  SceneObject& object = player.Object();
  object.AddComponent<MonsterDetectAbility>();
  object.AddComponent<PlayerStatAbility>();
  // Two separate sets of three swings each; a name given here has to exist among the presets.
  object.AddComponent<WeaponAbility>(Swings({"attack_1", "attack_2", "attack_3"}),
                                     Swings({"raxen_attack_1", "raxen_attack_2", "raxen_attack_3"}));
  object.AddComponent<PlayerAttackAbility>();
  object.AddComponent<RaxenAbility>();
  // Switched off so that the dash effect waits to be played, and does not start whenever its
  // object is activated.
  object.CreateChild("DashVFX").AddComponent<ParticleEffect>("dash").playOnActivate = false;
  object.CreateChild("RaxenVFX").AddComponent<RaxenVFXContainer>();
}

void AddMonsterParts(MonsterObject& monster, Recoil recoil, std::string_view deathEffect) {
  AddFighterParts(monster, 0);
  SceneObject& object = monster.Object();
  // AddFighterParts has already added this ability, so it is looked up here. That call has to stay
  // first.
  object.GetComponent<MeshRendererAbility>()->SetFlashColor(kMonsterFlash);
  object.AddComponent<PlayerDetectAbility>();
  object.AddComponent<MonsterAttackAbility>();
  object.AddComponent<MonsterVFXAbility>();
  // With Recoil::None the ability is left out altogether, and a search for it on such a monster
  // finds null. Of the other two, PushedBack passes false and Flinches true.
  if (recoil != Recoil::None) object.AddComponent<KnockbackAbility>(recoil == Recoil::Flinches);

  SceneObject& effects = object.CreateChild("VFX");
  // Made before the container, which is handed its address. Both sit under the VFX child, apart
  // from the model, so the model's scale does not reach them.
  auto& death = effects.CreateChild("Death").AddComponent<ParticleEffect>(deathEffect);
  death.playOnActivate = false;
  effects.AddComponent<MonsterVFXContainer>(&death);
}

}  // namespace raxen
