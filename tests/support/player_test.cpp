/*
 * Fills the small spec tables and takes a player through the boot on them. SmallTables builds the
 * rows group by group from row numbers, so that expected values can be worked out in the head.
 * Restart clears the old world, builds the boot managers and gives them the tables and the time.
 * Load needs those managers: it reads the save, adds the game's managers and then drops what was
 * recorded on the way.
 */
#include "support/player_test.h"

#include "engine/async/scheduler.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/data_scenes.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// Appends `count` rows numbered in order, and lets `fill` set each from its position among them.
template <class Row, class Fill>
void AddRows(std::vector<Row>& table, int count, Fill fill) {
  for (int i = 0; i < count; ++i) {
    Row& row = table.emplace_back();
    // Taken from the table's size and not from i, so that numbering goes on over several calls.
    // The second equipment type again fills from 0 to 2, but its rows are numbered 3 to 5.
    row.fieldID = static_cast<decltype(row.fieldID)>(table.size() - 1);
    fill(row, i);
  }
}

void AddGrowth(ServerSpecData& tables) {
  AddRows(tables.SpecEXP, 6, [](auto& row, int level) { row.exp = 10.0f * level; });
  // Row 0 costs and gives nothing; row 3 costs 300 and gives 10 * 3 = 30 attack.
  AddRows(tables.SpecAttackGrowth, 4, [](auto& row, int level) {
    row.cost = 100 * level;
    row.attack = 10 * level;
  });
  AddRows(tables.SpecHealthGrowth, 4, [](auto& row, int level) {
    row.cost = 100 * level;
    row.health = 100 * level;
  });
  AddRows(tables.SpecLevelUpStatGrowth, 2, [](auto& row, int i) {
    row.statType = i == 0 ? Enum_StatType::Damage : Enum_StatType::MoveSpeed;
    row.costPerLevel = 1;
    // A float holds 0.25 exactly, so multiples of it bring no rounding error into a test's sums.
    row.increaseValue = i == 0 ? 5 : 0.25f;
  });
  AddRows(tables.SpecPlayerRuneGrowth, 2, [](auto& row, int i) {
    row.statType = i == 0 ? Enum_StatType::Damage : Enum_StatType::Health;
    row.increaseValue = 0.5f;
    row.maxLevel = 3;
  });
  AddRows(tables.SpecPlayerRuneCost, 3, [](auto& row, int) { row.cost = 100; });
}

void AddPromotion(ServerSpecData& tables) {
  AddRows(tables.SpecPromotion, 3, [](auto& row, int rank) {
    // The factors run 1, 2, 3 for ranks 0 to 2, as do the level cap and the stage required.
    row.damage = row.health = 1.0f + rank;
    row.upgradeMaxLevel = 1 + rank;
    row.requireStageLevel = 1 + rank;
    row.rewardSkinIndex = rank;
  });
  AddRows(tables.SpecPromotionUpgrade, 2, [](auto& row, int i) {
    row.statType = i == 0 ? Enum_StatType::BossDamage : Enum_StatType::SkillDamage;
    row.upgradeValue = 0.25f;
    row.requrieAmountPerLevel = 50;
  });
  // A single row with the whole probability leaves the roll one outcome, so results do not hang on
  // chance.
  AddRows(tables.SpecPromotionDiceProb, 1, [](auto& row, int) { row.probability = 1; });
  AddRows(tables.SpecPromotionDiceStat, 1, [](auto& row, int) { row.D = 0.5f; });
  AddRows(tables.SpecCostume, 3, [](auto& row, int i) {
    row.statType1 = Enum_StatType::MoreGold;
    row.statValue1 = 0.25f * i;
  });
}

void AddItems(ServerSpecData& tables) {
  for (Enum_EquipmentType type : kEquipmentTypes) {
    AddRows(tables.SpecEquipment, 3, [type](auto& row, int i) {
      // Position 2 of each type has grade 2, a main stat of 0.5 * 3 = 1.5 and two options;
      // position 0 has no options.
      row.equipmentType = type;
      row.typeIndex = i;
      row.grade = static_cast<Enum_ItemGrade>(i);
      row.levelUpCost = row.forgeUpCostPerLevel = 10;
      row.mainStatValue = 0.5f * (i + 1);
      row.optionCount = i;
    });
  }
  // The row number counts the locked options: none costs 5, two cost 15.
  AddRows(tables.SpecEquipmentDiceCost, 3, [](auto& row, int locked) { row.cost = 5 * (locked + 1); });
  AddRows(tables.SpecEquipmentDiceProb, 1, [](auto& row, int) { row.prob = 1; });
  AddRows(tables.SpecEquipmentDiceStat, 1, [](auto& row, int) { row.D = 0.25f; });
  AddRows(tables.SpecSkill, 3, [](auto& row, int i) { row.isPassive = i == 2; });

  // The list has one entry, so the whole share falls on the first.
  const auto onlyGradeD = [](auto& row, int) { row.percents = {1}; };
  AddRows(tables.SpecEquipmentGachaPercent, 1, onlyGradeD);
  AddRows(tables.SpecSkillGachaPercent, 1, onlyGradeD);
  AddRows(tables.SpecEquipmentStarPercent, 1, [](auto& row, int) { row.percent = 1; });
  tables.SpecEquipmentGachaLevel.resize(1);
}

void AddBattles(ServerSpecData& tables) {
  AddRows(tables.SpecStage, 3, [](auto& row, int level) {
    row.stageIndex = level;
    row.monsterLevels = row.monsterTypes = {0};
    row.gold = 10 * (level + 1);
    row.exp = 1;
  });
  AddRows(tables.SpecDungeonType, 4, [](auto& row, int i) {
    row.dungeonType = static_cast<Enum_DungeonType>(i);
    // The tickets are looked up by the same number as the dungeon type, so kDungeonTickets must
    // keep the order of that enum and have at least four entries.
    row.currencyType = kDungeonTickets[i];
    row.limitTime = 30;
  });
  AddRows(tables.SpecGoblinDungeon, 3, [](auto& row, int kills) {
    // The row number counts kills: none pays nothing, and two pay 2000 gold and 20 gems.
    row.gold = 1000 * kills;
    row.gem = 10 * kills;
  });
  AddRows(tables.SpecEquipmentDungeon, 3, [](auto& row, int level) {
    row.monterTypes = {0};
    row.enchantStoneAmount = 100 * (level + 1);
    row.promoStoneAmount = level + 1;
  });
  AddRows(tables.SpecDragonDungeon, 3, [](auto& row, int level) {
    row.health = 1000;
    row.promoStoneAmount = 10 * (level + 1);
  });
  AddRows(tables.SpecTowerDungeon, 3, [](auto& row, int floor) {
    // Floor 0 gives 1 to 5 runes and floor 2 gives 3 to 7.
    row.runeMinAmount = floor + 1;
    row.runeMaxAmount = floor + 5;
  });
}

}  // namespace

ServerSpecData SmallTables() {
  ServerSpecData tables;
  AddGrowth(tables);
  AddPromotion(tables);
  AddItems(tables);
  AddBattles(tables);
  return tables;
}

PlayerTest::PlayerTest() { GameEventManager::AddListener<RefreshEvent>(_refreshes); }

void PlayerTest::LoadPlayer() {
  Restart();
  // On failure ASSERT_TRUE leaves only this function; the calling test runs on.
  ASSERT_TRUE(Load(true)) << PlayerDataManager::Instance().LoadFailure();
}

bool PlayerTest::LoadStoredPlayer() { return Load(false); }

void PlayerTest::Restart() {
  // The first call in a test finds no manager and skips the teardown.
  if (World::Find<PlayerDataManager>()) {
    Scheduler::Get().StopAll();
    for (SceneObject* root : World::Roots()) root->Destroy();
    // This frame also moves the clock on by 1/60 second, before the server time is read from it
    // below.
    RunFrames();
  }
  World::Build(AddBootDataManagers);
  SpecDataManager::Instance().SetSpecData({tables});
  // The cast drops the fraction, so the server time is in whole seconds.
  TimeManager::Instance().SetServerTime(static_cast<std::int64_t>(clock.UnixSeconds()));
}

bool PlayerTest::Load(bool isNewUser) {
  PlayerDataManager::Instance().LoadLocalData(isNewUser);
  // A failed load returns before the game's managers exist and before the recorders are emptied,
  // so a test can still read what was recorded.
  if (!PlayerDataManager::Instance().IsReady()) return false;
  World::Build(AddGameDataManagers);
  // Emptied last, so that what the load and the new managers raised does not mix with the test's
  // own events.
  TakeRefreshes();
  analytics.Take();
  ui.Take();
  return true;
}

double PlayerTest::Amount(Enum_CurrencyType type) { return PlayerDataManager::CurrencyData().GetAmount(type); }

void PlayerTest::SetAmount(Enum_CurrencyType type, double amount) {
  PlayerDataManager::CurrencyData().GetCurrency(type).SetAmount(amount);
}

}  // namespace raxen
