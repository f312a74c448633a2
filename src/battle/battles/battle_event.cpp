/*
 * Packs the two values into one BattleEvent and broadcasts it through the game event manager.
 */
#include "battle/battles/battle_event.h"

#include "framework/game_event_manager.h"

namespace raxen {

void BattleEvent::Trigger(Enum_BattleEventType type, Enum_BattleType battleType) {
  GameEventManager::TriggerGameEvent(BattleEvent{type, battleType});
}

}  // namespace raxen
