#pragma once

#include <array>
#include <memory>

#include "gamedata/save/save_data_base.h"

namespace raxen {

class CostumeData;
class CurrencyData;
class DungeonData;
class EquipmentData;
class GachaData;
class GoldGrowthData;
class GuideData;
class PromotionData;
class QuestData;
class RuneGrowthData;
class SkillData;
class StageData;
class StatGrowthData;
class UserData;

/// The fourteen save parts of one player, and the final stat sheet from which the hero fights. Whenever a part's own
/// sheet changes, the final one is rebuilt and announced.
class PlayerDataContainer {
 public:
  /// Every part starts fresh.
  PlayerDataContainer();
  PlayerDataContainer(const PlayerDataContainer&) = delete;
  PlayerDataContainer& operator=(const PlayerDataContainer&) = delete;

  class GoldGrowthData& GoldGrowthData() const;
  class StatGrowthData& StatGrowthData() const;
  class UserData& UserData() const;
  class PromotionData& PromotionData() const;
  class EquipmentData& EquipmentData() const;
  class RuneGrowthData& RuneGrowthData() const;
  class CostumeData& CostumeData() const;
  class CurrencyData& CurrencyData() const;
  class SkillData& SkillData() const;
  class GuideData& GuideData() const;
  class StageData& StageData() const;
  class GachaData& GachaData() const;
  class DungeonData& DungeonData() const;
  class QuestData& QuestData() const;

  /// The part of a single flag; null for any other value.
  SaveDataBase* Find(eDataType type) const;

  /// Replaces a part while loading. An object of another class leaves the container without that part.
  void Assign(eDataType type, std::unique_ptr<SaveDataBase> data);

  /// Prepares loaded or fresh parts for play, and computes the first final sheet.
  void ValidCheck();

  void OnNextDay();
  void OnNextWeek();

  /// Rebuilds the final sheet and raises the Stat refresh.
  void CalculateStatValues();

  /// The sum of one stat over the sheets of the parts, the promotion options and the equipment sets.
  double GetStatValue(Enum_StatType type) const;
  double GetDamage() const;
  double GetHealth() const;
  double GetRaxenDamage() const;
  double GetMoveSpeed() const;
  double GetAttackSpeed() const;

  double GetPlayerPower() const;
  void CachePlayerPower();

  class Stat Stat;
  double LastPlayerPower = 0;  ///< The power last shown to the player.

 private:
  template <class Part>
  Part& Get(eDataType type) const;

  std::array<std::unique_ptr<SaveDataBase>, kPartTypes.size()> _parts;
};

}  // namespace raxen
