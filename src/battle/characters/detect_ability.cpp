/*
 * Answers whether an enemy stands close enough to the owner, and for the hero also collects those
 * that do. The hero's version reads the battle's monster list afresh on each call and keeps no
 * monster between calls, while the monsters' version fetches the hero once in Init, which
 * therefore has to run before Detect.
 */
#include "battle/characters/detect_ability.h"

#include <algorithm>
#include <cmath>

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"

namespace raxen {

bool DetectAbility::TryGetTargets(double /*range*/, CharacterList& targets) {
  targets.clear();
  return false;
}

// The range reaches both ways: from x 2, a range of 5 takes in everything from x -3 to x 7.
bool DetectAbility::IsWithin(const CharacterObject& other, double range) const {
  return std::abs(other.Position().x - Object().Position().x) <= range;
}

bool MonsterDetectAbility::Detect(double range) {
  const CharacterList* monsters = BattleManager::Instance().GetMonsters();
  return monsters != nullptr && std::ranges::any_of(*monsters, [&](const CharacterObject* monster) {
           return monster->IsAlive() && IsWithin(*monster, range);
         });
}

bool MonsterDetectAbility::TryGetTargets(double range, CharacterList& targets) {
  targets.clear();
  const CharacterList* monsters = BattleManager::Instance().GetMonsters();
  // No list counts as no enemies, and `targets` is already empty by then.
  if (monsters == nullptr) return false;
  for (CharacterObject* monster : *monsters) {
    if (monster->IsAlive() && IsWithin(*monster, range)) targets.push_back(monster);
  }
  return !targets.empty();
}

void PlayerDetectAbility::Init() {
  DetectAbility::Init();
  _playerObject = BattleManager::Instance().PlayerObject();
}

bool PlayerDetectAbility::Detect(double range) { return IsWithin(*_playerObject, range); }

}  // namespace raxen
