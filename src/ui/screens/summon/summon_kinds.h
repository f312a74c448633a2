#pragma once

#include <array>
#include <string_view>

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/theme.h"

namespace raxen {

/// What one kind of summon yields, and how the screens present it.
struct SummonKind {
  Enum_RewardType rewardType;
  std::string_view tabKey;
  std::string_view titleKey;
  std::string_view descriptionKey;
  Color color;
  /// The prizes on its banner, from left to right. The middle one is also on its tab.
  std::array<int, 5> showcase;
};

/// By Enum_GachaType.
inline constexpr std::array<SummonKind, static_cast<int>(Enum_GachaType::Count)> kSummonKinds = {{
    {Enum_RewardType::Weapon,
     "UIEquipment_Weapon",
     "UISummon_Weapon",
     "UISummon_Weapon_Desc",
     kit::kEmber,
     {11, 19, 27, 23, 15}},
    {Enum_RewardType::Ring,
     "UIEquipment_Ring",
     "UISummon_Ring",
     "UISummon_Ring_Desc",
     kit::kTeal,
     {11, 19, 27, 23, 15}},
    {Enum_RewardType::Amulet,
     "UIEquipment_Amulet",
     "UISummon_Amulet",
     "UISummon_Amulet_Desc",
     kit::kGold,
     {11, 19, 27, 23, 15}},
    {Enum_RewardType::Skill,
     "UISummon_SkillTab",
     "UISummon_Skill",
     "UISummon_Skill_Desc",
     kit::kSky,
     {6, 7, 9, 15, 12}},
    {Enum_RewardType::Gauntlet,
     "UIEquipment_Gauntlet",
     "UISummon_Gauntlet",
     "UISummon_Gauntlet_Desc",
     kit::kLeaf,
     {11, 19, 27, 23, 15}},
}};

inline const SummonKind& SummonKindOf(Enum_GachaType type) { return kSummonKinds.at(static_cast<int>(type)); }

}  // namespace raxen
