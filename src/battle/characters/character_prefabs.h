#pragma once

#include <string_view>

namespace raxen {

class MonsterObject;
class PlayerObject;

// Both are for use inside a prefab or a scene's build, before the fighter is created.

/// Gives a hero his model and his abilities.
void AddPlayerParts(PlayerObject& player);

/// Gives a monster its model and its abilities. One that `flinches` breaks off its attack at every hit, and can be
/// thrown back.
void AddMonsterParts(MonsterObject& monster, bool flinches, std::string_view deathEffect);

}  // namespace raxen
