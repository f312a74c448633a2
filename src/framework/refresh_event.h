#pragma once

#include "framework/game_event_manager.h"

namespace raxen {

enum class Enum_RefreshEventType {
  PlayerGrowth,
  Equipment,
  Skill,
  Gacha,
  Quest,
  Guide,
  Dungeon,
  Costume,
  Battle,
  Raxen,
  Buff,
  Currency,
  Stat,
  LevelUp,
  Language,
};

/// Says that some kind of data changed, so that whoever shows or copies it reads it again.
struct RefreshEvent {
  Enum_RefreshEventType Type{};

  /// The last one raised.
  static RefreshEvent e;

  static void Trigger(Enum_RefreshEventType type);
};

}  // namespace raxen
