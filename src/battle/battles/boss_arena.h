#pragma once

#include <string_view>

#include "battle/characters/monster_object.h"
#include "battle/characters/monster_states.h"

namespace raxen {

// What the duels in a fixed arena share: the dragon dungeon, the tower and the promotion.

/// A boss so large and lopsided that the middle of its body is a bone of its own.
class ArenaBossObject : public MonsterObject {
 public:
  Vec3 PositionCenter() override;

  /// Roars once, and then stands still again.
  void Growl();

 private:
  void OnInit() override;
  Task<> PlayGrowl();
};

/// An attack whose blows are timed to its animation.
class ArenaBossAttackState : public MonsterAttackState {
 public:
  using MonsterAttackState::MonsterAttackState;

 protected:
  /// Plays an animation to its end, and lands `count` blows, one after each `interval`, which share the Damage stat.
  Task<> LandBlows(std::string_view animationName, int count, float interval);
};

/// The pace of a boss's introduction, in seconds.
struct BossIntro {
  bool zoomsInRealTime = false;
  float growlToShake = 0;
  float shakeToFight = 0;
};

/// Fixes the view and the scenery on `center`.
void EnterArena(Vec3 center);

/// Widens the view, lets the boss roar and the ground shake, and starts the battle.
Task<> PlayBossIntro(ArenaBossObject* boss, BossIntro intro);

}  // namespace raxen
