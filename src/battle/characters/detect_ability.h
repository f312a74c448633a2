#pragma once

#include "battle/characters/character_ability.h"
#include "battle/characters/character_list.h"

namespace raxen {

class PlayerObject;

/// Finds a fighter's enemies. Distances are along x only, and the range itself is within it.
class DetectAbility : public CharacterAbility {
 public:
  virtual bool Detect(double /*range*/) { return false; }

  /// Replaces what `targets` holds, so that a caller can keep one list. Returns whether there is any.
  virtual bool TryGetTargets(double range, CharacterList& targets);

 protected:
  bool IsWithin(const CharacterObject& other, double range) const;
};

/// The hero's: finds the live monsters of the current battle, in the order of its list.
class MonsterDetectAbility final : public DetectAbility {
 public:
  bool Detect(double range) override;
  bool TryGetTargets(double range, CharacterList& targets) override;
};

/// A monster's: finds the hero.
class PlayerDetectAbility final : public DetectAbility {
 public:
  void Init() override;
  bool Detect(double range) override;

 private:
  PlayerObject* _playerObject = nullptr;
};

}  // namespace raxen
