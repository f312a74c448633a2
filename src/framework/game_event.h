#pragma once

#include "framework/game_event_manager.h"

namespace raxen {

enum class Enum_GameEventType { Awake, ApplicationQuit };

/// A moment in the life of the application.
struct GameEvent {
  Enum_GameEventType Type{};

  /// The last one raised.
  static GameEvent e;

  static void Trigger(Enum_GameEventType type) {
    e.Type = type;
    GameEventManager::TriggerGameEvent(e);
  }
};

inline GameEvent GameEvent::e;

}  // namespace raxen
