#pragma once

#include "engine/core/port.h"

namespace raxen {

enum class Enum_BattleType : int {
  None = -1,
  Stage = 0,
  Promotion = 1,
  GoblinDungeon = 2,
  EquipmentDungeon = 3,
  DragonDungeon = 4,
  TowerDungeon = 5,
  Intro = 6,
  Tool = 7,
  Count = 8,
};

/// What the data asks of the battle. This base has no battle.
class BattlePort {
 public:
  virtual ~BattlePort() = default;

  /// Ends the current battle and starts another.
  virtual void BattleInitialize(Enum_BattleType /*type*/, int /*level*/, bool /*blackout*/) {}

  /// Whether the hero has that skill and it is not ready.
  virtual bool IsSkillCoolingDown(int /*skillIndex*/, bool /*isPassive*/) { return false; }
};

inline BattlePort& Battles() { return Port<BattlePort>::Get(); }

}  // namespace raxen
