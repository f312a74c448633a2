#include "gamedata/save/reward_manager.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {
namespace {

void AddCurrency(Enum_CurrencyType type, double amount) {
  if (amount != 0) PlayerDataManager::CurrencyData().Add(type, amount);
}

/// Grants `reward`. For runes and ticket sets it returns true and fills `unpacked` with what they turned into.
bool Grant(const Reward& reward, std::vector<Reward>& unpacked) {
  if (reward.Index < 0) return false;

  // Adding no copies would still make an item or a skill owned.
  const int copies = Saturate<int>(reward.Amount);
  switch (reward.EnumRewardType) {
    case Enum_RewardType::Currency:
      AddCurrency(static_cast<Enum_CurrencyType>(reward.Index), reward.Amount);
      return false;
    case Enum_RewardType::Weapon:
    case Enum_RewardType::Ring:
    case Enum_RewardType::Amulet:
    case Enum_RewardType::Gauntlet:
      if (copies > 0) {
        const Enum_EquipmentType kind = RewardManager::ConvertToEquipmentType(reward.EnumRewardType);
        PlayerDataManager::EquipmentData().AddEquipment(kind, reward.Index, copies);
      }
      return false;
    case Enum_RewardType::Skill:
      if (copies > 0) PlayerDataManager::SkillData().AddSkill(reward.Index, copies);
      return false;
    case Enum_RewardType::Rune:
      if (copies > 0) PlayerDataManager::RuneGrowthData().AddRune(copies, unpacked);
      return true;
    case Enum_RewardType::TicketSet:
      for (Enum_CurrencyType ticket : kDungeonTickets) {
        AddCurrency(ticket, reward.Amount);
        unpacked.emplace_back(ticket, reward.Amount);
      }
      return true;
    case Enum_RewardType::None:
      break;
  }
  return false;
}

}  // namespace

void RewardManager::TryConsume(const Reward& reward, bool showRewardUI) {
  if (showRewardUI) return TryConsume(std::vector{reward}, true);

  // Every kill comes this way, so no list is made for a popup that will not open.
  std::vector<Reward> unpacked;
  Grant(reward, unpacked);
}

void RewardManager::TryConsume(const std::vector<Reward>& rewards, bool showRewardUI) {
  std::vector<Reward> rewardsForUI;
  for (const Reward& reward : rewards) {
    rewardsForUI.push_back(reward);
    Consume(reward, rewardsForUI);
  }
  if (showRewardUI) DataUi().OpenRewardPopup(rewardsForUI);
}

void RewardManager::Consume(Reward reward, std::vector<Reward>& rewardsForUI) {
  std::vector<Reward> unpacked;
  if (!Grant(reward, unpacked)) return;

  // From the back: an earlier grant may have left runes that look the same.
  const auto listed = std::find(rewardsForUI.rbegin(), rewardsForUI.rend(), reward);
  if (listed != rewardsForUI.rend()) rewardsForUI.erase(std::next(listed).base());
  rewardsForUI.insert(rewardsForUI.end(), unpacked.begin(), unpacked.end());
}

Enum_EquipmentType RewardManager::ConvertToEquipmentType(Enum_RewardType rewardType) {
  switch (rewardType) {
    case Enum_RewardType::Ring:
      return Enum_EquipmentType::Ring;
    case Enum_RewardType::Amulet:
      return Enum_EquipmentType::Amulet;
    case Enum_RewardType::Gauntlet:
      return Enum_EquipmentType::Gauntlet;
    default:
      return Enum_EquipmentType::Weapon;
  }
}

}  // namespace raxen
