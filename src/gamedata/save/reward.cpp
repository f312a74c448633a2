/*
 * Brings equipment and currency rewards to one common form, a reward type with an index, which
 * comparing and granting then work on.
 */
#include "gamedata/save/reward.h"

namespace raxen {
namespace {

// A value outside the four kinds gives None, for which RewardManager grants nothing.
Enum_RewardType ToRewardType(Enum_EquipmentType type) {
  switch (type) {
    case Enum_EquipmentType::Weapon:
      return Enum_RewardType::Weapon;
    case Enum_EquipmentType::Ring:
      return Enum_RewardType::Ring;
    case Enum_EquipmentType::Amulet:
      return Enum_RewardType::Amulet;
    case Enum_EquipmentType::Gauntlet:
      return Enum_RewardType::Gauntlet;
  }
  return Enum_RewardType::None;
}

}  // namespace

Reward::Reward(Enum_RewardType enumRewardType, int index, double amount)
    : EnumRewardType(enumRewardType), Index(index), Amount(amount) {}

Reward::Reward(Enum_EquipmentType type, int index, double amount) : Reward(ToRewardType(type), index, amount) {}

Reward::Reward(Enum_CurrencyType type, double amount)
    : Reward(Enum_RewardType::Currency, static_cast<int>(type), amount) {}

bool Reward::IsCurrency(Enum_CurrencyType type) const {
  // The type is tested too, because a weapon may have the same index as a currency.
  return EnumRewardType == Enum_RewardType::Currency && Index == static_cast<int>(type);
}

}  // namespace raxen
