/*
 * Ties a monster to its table row by address, so the row has to outlive it.
 */
#include "battle/characters/monster.h"

namespace raxen {

Monster::Monster(const SpecMonster& monsterData) : MonsterData(&monsterData) {}

}  // namespace raxen
