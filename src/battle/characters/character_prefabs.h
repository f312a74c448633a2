#pragma once

#include <string_view>

namespace raxen {

class MonsterObject;
class PlayerObject;

// Both are for use inside a prefab or a scene's build, before the fighter is created.

/// Gives a hero his model and his abilities.
void AddPlayerParts(PlayerObject& player);

/// How a monster gives way to the hero's blows.
enum class Recoil {
  None,        ///< It stands its ground.
  PushedBack,  ///< The rage's opening swing throws it back; it fights on through every hit.
  Flinches,    ///< It is thrown back too, and breaks off its attack at every hit.
};

/// Gives a monster its model and its abilities.
void AddMonsterParts(MonsterObject& monster, Recoil recoil, std::string_view deathEffect);

}  // namespace raxen
