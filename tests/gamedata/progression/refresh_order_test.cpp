/*
 * Runs one player through a list of operations and compares the refresh events of each with an
 * exact sequence. The setup provides enough currency, runes, rings and a first promotion for the
 * steps to succeed. Taking the events empties the record, so a step is compared with its own
 * events alone.
 */
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/all_parts.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using RefreshOrderTest = PlayerTest;
using Player = PlayerDataManager;

// Screens redraw on these events, so one that is missing or comes too early leaves stale numbers in view.
TEST_F(RefreshOrderTest, EachOperationRaisesItsEventsInOrder) {
  using Event = Enum_RefreshEventType;
  using enum Enum_EquipmentType;
  constexpr Event kPaid = Event::Currency, kGrowth = Event::PlayerGrowth, kItems = Event::Equipment;
  constexpr Event kStat = Event::Stat, kQuest = Event::Quest, kGuide = Event::Guide, kSkill = Event::Skill;

  LoadPlayer();
  for (int type = 0; type < static_cast<int>(Enum_CurrencyType::Count); ++type) {
    SetAmount(static_cast<Enum_CurrencyType>(type), 1000);
  }
  EquipmentData& items = Player::EquipmentData();
  PromotionData& rank = Player::PromotionData();
  std::vector<Reward> runes;
  Player::RuneGrowthData().AddRune(100, runes);
  // Five copies are what the single merge further down consumes.
  items.AddEquipment(Ring, 1, 5);
  // Opens the first option slot, without which the rank option could not be rolled.
  rank.OnClearPromotionBattle(0);

  struct Case {
    const char* name;
    std::function<void()> operation;
    std::vector<Event> events;
  };
  // The steps share one player, so their order matters: the mastery reset follows a bought level,
  // and ring 1 is worn before it is levelled and rolled. A repeated event in a sequence is
  // expected and not a duplicate to drop.
  const Case cases[] = {
      {"gold growth", [] { Player::GoldGrowthData().TryLevelUp({}); }, {kStat, kQuest, kGrowth, kGuide}},
      {"mastery", [] { Player::StatGrowthData().TryLevelUp(0); }, {kPaid, kGrowth, kStat, kGrowth}},
      {"mastery reset", [] { Player::StatGrowthData().ResetStatPoint(); }, {kPaid, kGrowth, kStat}},
      {"rune", [] { Player::RuneGrowthData().TryLevelUp(0); }, {kGrowth, kStat, kGrowth}},
      {"rank upgrade", [&] { rank.TryUpgradeLevelUp(0); }, {kPaid, kStat, kGrowth}},
      {"rank option", [&] { rank.PromotionDiceStatContainer.TryRoll(true); }, {kPaid, kGrowth, kStat}},
      {"item reward", [&] { items.AddEquipment(Ring, 0, 1); }, {kStat}},
      {"equip", [&] { items.TryEquip(Ring, 1); }, {kItems, kStat}},
      {"item level", [&] { items.TryLevelUp(Ring, 1); }, {kPaid, kItems, kStat, kQuest}},
      {"item option", [&] { items.TryRollDiceStat(Ring, 1); }, {kPaid, kItems, kStat, kQuest}},
      {"merge", [&] { items.TryGradeUp(Ring, 1, 1); }, {kItems, kStat, kQuest}},
      {"first skill copy", [] { Player::SkillData().AddSkill(0, 1); }, {kSkill, kQuest, kSkill}},
      {"preset", [] { Player::SkillData().TryChangePreset(1); }, {kSkill, kGuide}},
      {"summon",
       [] { GachaManager::Instance().TryGacha(Enum_GachaType::RingGacha, Enum_CurrencyType::Gem, 1, 1); },
       {kPaid, kQuest, kStat, kItems, kQuest, Event::Gacha, kQuest, kGuide}},
  };
  // Throws away the events of the setup, which would otherwise be counted for the first step.
  TakeRefreshes();
  for (const Case& step : cases) {
    step.operation();
    EXPECT_EQ(TakeRefreshes(), step.events) << step.name;
  }
}

}  // namespace
}  // namespace raxen
