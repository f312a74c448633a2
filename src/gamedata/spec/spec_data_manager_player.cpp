// The two lookups of SpecDataManager whose answer depends on the player's progress.

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

// Searches from the highest grade down for one with a chance above zero: {60, 30, 10, 0} gives
// grade 2. An empty or all-zero list gives SSR.
Enum_ItemGrade HighestWeightedGrade(const std::vector<float>& percents) {
  for (int grade = CountOf(percents) - 1; grade >= 0; --grade) {
    if (percents[grade] > 0) return static_cast<Enum_ItemGrade>(grade);
  }
  return Enum_ItemGrade::SSR;
}

}  // namespace

Enum_ItemGrade SpecDataManager::GetGachaHighestGrade(Enum_RewardType rewardType) const {
  const auto atCurrentLevel = [this](Enum_GachaType type) {
    const int level = PlayerDataManager::GachaData().GetGachaLevel(type);
    // The level serves directly as a row position, and `at` throws std::out_of_range when the
    // table has no such row.
    return HighestWeightedGrade(GetSpecEquipmentGachaPercent().at(level).percents);
  };
  switch (rewardType) {
    case Enum_RewardType::Weapon:
      return atCurrentLevel(Enum_GachaType::WeaponGacha);
    case Enum_RewardType::Ring:
      return atCurrentLevel(Enum_GachaType::RingGacha);
    case Enum_RewardType::Amulet:
      return atCurrentLevel(Enum_GachaType::AmuletGacha);
    case Enum_RewardType::Gauntlet:
      return atCurrentLevel(Enum_GachaType::GauntletGacha);
    case Enum_RewardType::Skill:
      // Skills have no level lookup here; row 0 decides for them.
      return HighestWeightedGrade(GetSpecSkillGachaPercent().at(0).percents);
    default:
      return Enum_ItemGrade::SSR;
  }
}

std::string SpecDataManager::GetEquipmentParam(Enum_EquipmentType type) const {
  const int index = PlayerDataManager::EquipmentData().GetEquippedIndex(type);
  // A negative index means that nothing is equipped, and it must not reach the lookup below.
  if (index < 0) return "-";
  // The equipped index counts within the sorted list of its type, so it cannot be used on the raw
  // equipment table.
  const SpecEquipment& item = *GetEquipmentTypeSpecData(type).at(index);
  return Format("{0}_{1}", item.grade, item.star);
}

}  // namespace raxen
