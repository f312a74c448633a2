#pragma once

#include <optional>
#include <vector>

#include "framework/item_types.h"
#include "gamedata/save/save_data_base.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// The kind of equipment that a summon yields; nothing for the skill summon.
std::optional<Enum_EquipmentType> GetGachaEquipmentType(Enum_GachaType type);

/// The save part of the summons: the draws made of each type, which give an equipment summon its level, the level
/// rewards claimed so far and the free summons taken today.
class GachaData final : public SaveDataBase {
 public:
  std::vector<int> GachaCount;
  std::vector<int> DailyLimit;
  int LastRewardedWeaponGachaLevel = 0;
  int LastRewardedRingGachaLevel = 0;
  int LastRewardedAmuletGachaLevel = 0;
  int LastRewardedGauntletGachaLevel = 0;

  void Initialize() override;
  void OnNextDay() override;
  void Describe(SaveArchive& archive) override;

  int GetGachaCount(Enum_GachaType type) const;
  void AddGachaCount(Enum_GachaType type, int count);

  /// The free summons of this type that are left today.
  int GetFreeGachaLeft(Enum_GachaType type) const;
  bool TryConsumeFreeGacha(Enum_GachaType type);

  /// The skill summon has no levels: it answers 0 here and in the three below.
  int GetGachaLevel(Enum_GachaType type) const;
  int GetGachaMaxLevel(Enum_GachaType type) const;

  /// The two ends of the level bar, in draws. At the last level the far end is the largest int.
  int GetPreRequireExp(Enum_GachaType type) const;
  int GetNextRequireExp(Enum_GachaType type) const;

  /// The item that the next claim pays, or -1.
  int GetGachaLevelRewardIndex(Enum_GachaType type) const;
  bool IsEnableGetGachaLevelReward(Enum_GachaType type) const;

  /// Claims one waiting reward and shows it.
  bool TryClaimGachaLevelReward(Enum_GachaType type);

 protected:
  eDataType DataType() const override { return eDataType::GACHA; }
};

}  // namespace raxen
