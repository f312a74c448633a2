/*
 * Builds the battle objects under one parent, from a single list of component types.
 */
#include "battle/battles/battle_kinds.h"

#include "battle/battles/dragon_dungeon_battle.h"
#include "battle/battles/equipment_dungeon_battle.h"
#include "battle/battles/goblin_dungeon_battle.h"
#include "battle/battles/intro_battle.h"
#include "battle/battles/promotion_battle.h"
#include "battle/battles/tower_dungeon_battle.h"
#include "battle/battles/wave_battle.h"
#include "engine/core/type_name.h"

namespace raxen {

namespace {

// The fold expands left to right: each type gets a child of its own, named after the type, which
// carries that component.
template <class... Kinds>
void AddEach(SceneObject& parent) {
  (parent.CreateChild(TypeName<Kinds>()).template AddComponent<Kinds>(), ...);
}

}  // namespace

void AddBattles(SceneObject& parent) {
  AddEach<WaveBattle, PromotionBattle, GoblinDungeonBattle, EquipmentDungeonBattle, DragonDungeonBattle,
          TowerDungeonBattle, IntroBattle>(parent);
}

}  // namespace raxen
