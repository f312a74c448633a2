#pragma once

namespace raxen {

/// What a reward grants, and so what its index means. The numbers are stored in the design tables.
enum class Enum_RewardType { Currency, Weapon, Ring, Amulet, Gauntlet, Skill, Rune, TicketSet, None };

/// The four kinds of equipment. The hero wears one item of each.
enum class Enum_EquipmentType { Weapon, Ring, Amulet, Gauntlet };

inline constexpr Enum_EquipmentType kEquipmentTypes[] = {Enum_EquipmentType::Weapon, Enum_EquipmentType::Ring,
                                                         Enum_EquipmentType::Amulet, Enum_EquipmentType::Gauntlet};

/// The rarity of an item, a skill or an option. The number is also the position in every per-grade list.
enum class Enum_ItemGrade { D, C, B, A, S, SR, SSR };

/// The player's balances. The number is the position in the saved list; the tickets open the dungeons.
enum class Enum_CurrencyType {
  Gem,
  Gold,
  Dice,
  PromotionStone,
  LevelUpStat,
  EnchantStone,
  EquipmentPromotionStone,
  Ticket1,
  Ticket2,
  Ticket3,
  Ticket4,
  Ticket5,
  Count,
};

}  // namespace raxen
