#pragma once

#include "framework/item_types.h"

namespace raxen {

/// Something to be granted: an amount of a currency, or copies of an item, a skill or runes.
struct Reward {
  Reward() = default;
  Reward(Enum_RewardType enumRewardType, int index, double amount);
  Reward(Enum_EquipmentType type, int index, double amount);
  Reward(Enum_CurrencyType type, double amount);

  bool operator==(const Reward&) const = default;

  bool IsCurrency(Enum_CurrencyType type) const;

  Enum_RewardType EnumRewardType = Enum_RewardType::None;
  int Index = 0;      ///< The currency, the item among its kind, the skill or the rune slot.
  double Amount = 0;  ///< Currencies are granted as they are; everything else in whole copies.
};

}  // namespace raxen
