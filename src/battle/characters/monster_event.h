#pragma once

namespace raxen {

class MonsterObject;

enum class Enum_MonsterEventType : int { Hit = 0, Death = 1 };

/// Raised when a monster is hit or dies. A killing blow raises Death before Hit.
struct MonsterEvent {
  static void Trigger(Enum_MonsterEventType type, MonsterObject& monster);

  Enum_MonsterEventType Type = Enum_MonsterEventType::Hit;
  MonsterObject* monster = nullptr;
};

}  // namespace raxen
