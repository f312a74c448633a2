/*
 * Handles the dungeons outside their battles: it finds each one's type and ticket in the dungeon
 * table, keeps the best scores, starts battles and pays sweeps. What differs between dungeons sits
 * mostly in the DungeonKind entries that KindOf looks up. A sweep spends its tickets through
 * CurrencyData, turns the best score and the number of runs into rewards with the kind's own
 * function, and hands them to RewardManager. Initialize must come before the scores are used,
 * because they are read with at().
 */
#include "gamedata/save/dungeon_data.h"

#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/battle_port.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// A currency reward of a sweep, reported as it is made.
Reward Earn(Enum_CurrencyType type, double amount, std::string_view dungeon) {
  Analytics().SOFT_CURRENCY_EARNED(amount, EnumUtils::ToEnumString(type), "-", "Dungeon", dungeon);
  return Reward(type, amount);
}

// What `runs` runs at the best score pay.

std::vector<Reward> SweepGoblin(double kills, double runs) {
  const SpecGoblinDungeon& row = NearestRow(SpecDataManager::Instance().GetSpecGoblinDungeon(), kills);
  Analytics().HARD_CURRENCY_EARNED(Saturate<int>(row.gem * runs), "Dungeon", "Dungeon_Goblin");
  return {Reward(Enum_CurrencyType::Gold, row.gold * runs), Reward(Enum_CurrencyType::Gem, row.gem * runs)};
}

std::vector<Reward> SweepEquipment(double levelsCleared, double runs) {
  // The score counts cleared levels while rows count from 0, so 5 cleared levels ask for row 4,
  // the last one beaten.
  const auto& row = NearestRow(SpecDataManager::Instance().GetSpecEquipmentDungeon(), levelsCleared - 1);
  return {Earn(Enum_CurrencyType::EnchantStone, row.enchantStoneAmount * runs, "Dungeon_Equipment"),
          Earn(Enum_CurrencyType::EquipmentPromotionStone, row.promoStoneAmount * runs, "Dungeon_Equipment")};
}

std::vector<Reward> SweepDragon(double damage, double runs) {
  const std::vector<SpecDragonDungeon>& rows = SpecDataManager::Instance().GetSpecDragonDungeon();
  // Treats the rows as health bars emptied one after another. With healths of 100, 200 and 300,
  // damage of 250 leaves 150 after the first bar and runs out in the second, so row 1 pays. Damage
  // that exactly empties a bar still pays that bar's row, and damage beyond the table stays at the
  // last row. An empty table makes at() throw.
  std::size_t reached = 0;
  for (; reached + 1 < rows.size(); ++reached) {
    damage -= rows[reached].health;
    if (damage <= 0) break;
  }
  return {Earn(Enum_CurrencyType::PromotionStone, rows.at(reached).promoStoneAmount * runs, "Dungeon_Dragon")};
}

std::vector<Reward> SweepTower(double floorsCleared, double runs) {
  const SpecTowerDungeon& row = NearestRow(SpecDataManager::Instance().GetSpecTowerDungeon(), floorsCleared - 1);
  // Rolled once for the whole sweep: a roll of 4 over 3 runs pays 12 runes. The saturating add
  // keeps a maximum at the int limit from overflowing.
  const int runes = Random::Range(row.runeMinAmount, SaturatingAdd(row.runeMaxAmount, 1));
  return {Reward(Enum_RewardType::Rune, 0, runes * runs)};
}

int CountCaveFloors() { return CountOf(SpecDataManager::Instance().GetSpecEquipmentDungeon()); }

int CountTowerFloors() { return CountOf(SpecDataManager::Instance().GetSpecTowerDungeon()); }

/// What differs from one dungeon to the next.
struct DungeonKind {
  Enum_GuideType guide;
  Enum_BattleType battle;
  int (*countFloors)();  ///< Null for a dungeon without floors.
  // The score is in the dungeon's own measure: kills, cleared levels, damage or cleared floors.
  std::vector<Reward> (*sweep)(double score, double runs);
};

const DungeonKind& KindOf(Enum_DungeonType type) {
  // Indexed by the enum's value, so the entries must stand in the order of Enum_DungeonType. A
  // value past the fourth entry throws.
  static constexpr std::array<DungeonKind, 4> kKinds = {{
      {Enum_GuideType::Guide_Dungeon_Goblin, Enum_BattleType::GoblinDungeon, nullptr, SweepGoblin},
      {Enum_GuideType::Guide_Dungeon_Cave, Enum_BattleType::EquipmentDungeon, CountCaveFloors, SweepEquipment},
      {Enum_GuideType::Guide_Dungeon_BlackDragon, Enum_BattleType::DragonDungeon, nullptr, SweepDragon},
      {Enum_GuideType::Guide_Dungeon_Tower, Enum_BattleType::TowerDungeon, CountTowerFloors, SweepTower},
  }};
  return kKinds.at(static_cast<std::size_t>(type));
}

}  // namespace

void DungeonData::Describe(SaveArchive& archive) { STORED(_highestScore); }

void DungeonData::Initialize() { PadTo(_highestScore, GetDungeonCount()); }

const SpecDungeonType& DungeonData::GetDungeonData(int index) const {
  return SpecDataManager::Instance().GetSpecDungeonType().at(index);
}

int DungeonData::GetDungeonCount() const { return CountOf(SpecDataManager::Instance().GetSpecDungeonType()); }

Enum_DungeonType DungeonData::GetDungeonType(int index) const { return GetDungeonData(index).dungeonType; }

Enum_CurrencyType DungeonData::GetCurrencyType(int index) const { return GetDungeonData(index).currencyType; }

bool DungeonData::HasFloors(int index) const { return KindOf(GetDungeonType(index)).countFloors != nullptr; }

int DungeonData::GetLastFloor(int index) const {
  // Floors count from 0, so a table of 10 rows gives 9. The max keeps an empty table at 0, because
  // the clamp in TryEnter needs an upper bound that is not below its lower one.
  return HasFloors(index) ? std::max(0, KindOf(GetDungeonType(index)).countFloors() - 1) : 0;
}

bool DungeonData::IsEnableToEnter(int index) const {
  return PlayerDataManager::CurrencyData().GetAmount(GetCurrencyType(index)) > 0;
}

bool DungeonData::TryEnter(int index, int level) {
  if (!IsEnableToEnter(index)) {
    DataUi().OpenPopupOK(Localize::GetString("UIPopup_Dungeon_Warning"),
                         Localize::GetString("UIPopup_Dungeon_Warning_Desc"), nullptr, nullptr);
    return false;
  }
  const DungeonKind& kind = KindOf(GetDungeonType(index));
  PlayerDataManager::GuideData().ProgressGuide(kind.guide, 1);
  // With ten floors, level 12 becomes 9; without floors, every level becomes 0.
  Battles().BattleInitialize(kind.battle, std::clamp(level, 0, GetLastFloor(index)), true);
  return true;
}

bool DungeonData::ConsumeTicket(int index, int count) {
  const Enum_CurrencyType ticket = GetCurrencyType(index);
  if (!PlayerDataManager::CurrencyData().TryConsume(ticket, count)) return false;
  Analytics().SOFT_CURRENCY_SPENT(count, EnumUtils::ToEnumString(ticket), "-", "Dungeon",
                                  Format("Dungeon_{0}", static_cast<Enum_DungeonType>(index)));
  return true;
}

double DungeonData::GetHighestScore(int index) const { return _highestScore.at(index); }

void DungeonData::SetHighestScore(int index, double score) {
  // GetHighestScore checks the index and throws if it is out of range, which the plain [] after it
  // would not do.
  if (score > GetHighestScore(index)) _highestScore[index] = score;
}

bool DungeonData::IsEnableToSweep(int index, int count) const {
  // The score must be above 0, because the cave and the tower would otherwise ask for row -1.
  return PlayerDataManager::CurrencyData().IsEnough(GetCurrencyType(index), count) && GetHighestScore(index) > 0;
}

bool DungeonData::TrySweep(int index, int count) {
  // A count below 1 has to be refused here, since IsEnough would accept it: a balance of 0 already
  // covers a count of -1.
  if (count < 1 || !IsEnableToSweep(index, count)) return false;
  const DungeonKind& kind = KindOf(GetDungeonType(index));
  // Paid before kind.sweep runs, because the sweep functions report earnings as they make the
  // rewards. A payment that fails must not leave such a report behind.
  if (!ConsumeTicket(index, count)) return false;

  const std::vector<Reward> rewards = kind.sweep(GetHighestScore(index), count);
  RewardManager::TryConsume(rewards, true);
  RefreshEvent::Trigger(Enum_RefreshEventType::Dungeon);
  return true;
}

std::vector<Reward> DungeonData::GetDungeonRewardList(Enum_DungeonType type) const {
  using enum Enum_CurrencyType;
  // Keep these cases in step with the Sweep functions above, which decide what is really paid.
  switch (type) {
    case Enum_DungeonType::Goblin:
      return {Reward(Gold, 1), Reward(Gem, 1)};
    case Enum_DungeonType::Equipment:
      return {Reward(EnchantStone, 1), Reward(EquipmentPromotionStone, 1)};
    case Enum_DungeonType::Dragon:
      return {Reward(PromotionStone, 1)};
    case Enum_DungeonType::Tower:
      return {Reward(Enum_RewardType::Rune, 0, 1)};
  }
  return {};
}

}  // namespace raxen
