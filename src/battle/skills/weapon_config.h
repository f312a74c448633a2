/*
 * Names the kinds of weapon and hand, and turns two weapons into their combination with a table
 * indexed by the enum values.
 */
#pragma once

#include <array>

namespace raxen {

enum class Enum_WeaponType : int { Sword = 0, Axe = 1, Blunt = 2, Count = 3 };
enum class Enum_HandType : int { Left = 0, Right = 1 };

enum class Enum_WeaponCombinationType : int {
  Sword_Sword = 0,
  Sword_Axe = 1,
  Sword_Blunt = 2,
  Axe_Axe = 3,
  Axe_Blunt = 4,
  Blunt_Blunt = 5,
  Raxen = 6,
};

/// What two hands' weapons make together.
struct WeaponConfig {
  using enum Enum_WeaponCombinationType;

  static constexpr int DefaultLeftHandWeaponIndex = 0;
  static constexpr int DefaultRightHandWeaponIndex = 1;

  // The table is symmetric, so the order of the hands makes no difference: Axe with Blunt reads
  // row 1, column 2, Blunt with Axe row 2, column 1, and both give Axe_Blunt.
  static constexpr std::array<std::array<Enum_WeaponCombinationType, 3>, 3> Combinations{{
      {Sword_Sword, Sword_Axe, Sword_Blunt},
      {Sword_Axe, Axe_Axe, Axe_Blunt},
      {Sword_Blunt, Axe_Blunt, Blunt_Blunt},
  }};

  static constexpr Enum_WeaponCombinationType Combine(Enum_WeaponType oneHand, Enum_WeaponType otherHand) {
    return Combinations.at(static_cast<size_t>(oneHand)).at(static_cast<size_t>(otherHand));
  }
};

}  // namespace raxen
