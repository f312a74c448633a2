#pragma once

#include <vector>

#include "gamedata/save/reward.h"

namespace raxen {

/// The one path by which anything is granted: hands each reward to the save part that owns its kind.
class RewardManager {
 public:
  static void TryConsume(const Reward& reward, bool showRewardUI);
  static void TryConsume(const std::vector<Reward>& rewards, bool showRewardUI);

  /// Grants one reward. In `rewardsForUI`, runes and ticket sets give way to what they turned into.
  static void Consume(Reward reward, std::vector<Reward>& rewardsForUI);

  /// Weapon for a reward that is no equipment.
  static Enum_EquipmentType ConvertToEquipmentType(Enum_RewardType rewardType);
};

}  // namespace raxen
