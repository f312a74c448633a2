#pragma once

#include "gamedata/save/stat.h"

namespace raxen {

struct SpecMonster;

/// A monster as plain data, off the field: its row of the monster table, and a sheet for its stats.
struct Monster {
  explicit Monster(const SpecMonster& monsterData);

  class Stat Stat;
  const SpecMonster* MonsterData;
};

}  // namespace raxen
