#pragma once

#include "gamedata/ports/battle_port.h"

namespace raxen {

enum class Enum_BattleEventType : int {
  BattleInit = 0,
  BattleStart = 1,
  BattleClear = 2,
  BattleFail = 3,
  BattleEnd = 4,
};

/// Raised at each phase of a battle. A stage's boss challenge raises BattleInit with the type None.
struct BattleEvent {
  static void Trigger(Enum_BattleEventType type, Enum_BattleType battleType);

  Enum_BattleEventType Type = Enum_BattleEventType::BattleInit;
  Enum_BattleType BattleType = Enum_BattleType::None;
};

}  // namespace raxen
