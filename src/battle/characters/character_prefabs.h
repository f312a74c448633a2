#pragma once

namespace raxen {

class CharacterObject;
class PlayerObject;

/// Gives a fighter what all of them have: a model with a skeleton and a shadow, a state machine, movement and buffs.
void AddFighterParts(CharacterObject& fighter);

/// Gives a hero those and his own: detection, stats, weapon, attack and rage.
void AddPlayerParts(PlayerObject& player);

}  // namespace raxen
