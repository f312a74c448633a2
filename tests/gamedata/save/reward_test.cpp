/*
 * Checks the currencies, the granting of rewards, and the entering and sweeping of dungeons.
 * Rewards pass through RewardManager, which turns them into balances, skills, equipment or runes
 * and can list them in a popup. Dungeons test the ticket on entry but take it only for a sweep,
 * whose payment depends on the best score so far. Spending can also advance quests and send a save
 * to the server, which is why the tests watch the recorded requests as well.
 */
#include <climits>

#include "engine/core/random.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/reward_manager.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using enum Enum_CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;
using Player = PlayerDataManager;

class RewardTest : public PlayerTest {
 protected:
  void AddLoopQuest(Enum_QuestTrigger trigger) {
    SpecQuest& quest = tables.SpecQuest.emplace_back();
    // The position in the table serves as the quest's number, which holds because these tests add
    // loop quests only.
    quest.fieldID = static_cast<int>(tables.SpecQuest.size()) - 1;
    quest.questType = 2;
    quest.trigger = trigger;
  }

  // Adds up both kinds of rune, so the total does not depend on which one was drawn.
  static int RunesHeld() {
    return Player::RuneGrowthData().GetRuneAmount(0) + Player::RuneGrowthData().GetRuneAmount(1);
  }
};

TEST_F(RewardTest, AShortStoredListGainsTheStartingTickets) {
  CurrencyData currencies;
  // Eight entries are stored, and an entry without an amount reads as 0. Types 8 to 11 lie beyond
  // the list, so Initialize gives them the starting 3, 2, 2 and 0, while the stored 1 of type 7
  // stays as it is.
  currencies.FromJson(R"({"_currencyList": [{}, {"_amount": 5}, {}, {}, {}, {}, {}, {"_amount": 1}]})");
  currencies.Initialize();
  std::vector<double> amounts;
  for (int type = 0; type < 12; ++type) amounts.push_back(currencies.GetAmount(static_cast<Enum_CurrencyType>(type)));
  EXPECT_THAT(amounts, ElementsAre(0, 5, 0, 0, 0, 0, 0, 1, 3, 2, 2, 0));
  EXPECT_THROW(currencies.GetAmount(Count), std::out_of_range);
}

TEST_F(RewardTest, OnlyGemsAndTicketsAdvanceQuestsAndOnlyGemsSave) {
  AddLoopQuest(Enum_QuestTrigger::SpentGem);
  AddLoopQuest(Enum_QuestTrigger::EnterDungeon);
  LoadPlayer();
  CurrencyData& currencies = Player::CurrencyData();
  // 9.5 is short of 10 by a fraction, so the refusal shows that the balance is not rounded up. A
  // refusal also sends no refresh.
  SetAmount(Gem, 9.5);
  EXPECT_FALSE(currencies.TryConsume(Gem, 10));
  EXPECT_THAT(TakeRefreshes(), IsEmpty());

  // Neither the gold nor the tickets cause a request; the first ones appear after the gems have
  // moved.
  currencies.Add(Gold, 50);
  EXPECT_TRUE(currencies.TryConsume(Gold, 50));
  EXPECT_TRUE(currencies.TryConsume(Ticket3, 2));
  EXPECT_THAT(server.requests, IsEmpty());

  currencies.Add(Gem, 200);
  EXPECT_TRUE(currencies.TryConsume(Gem, 150));
  EXPECT_EQ(Amount(Gem), 59.5);
  // 150 gems and 2 tickets were spent. The 50 gold appear in neither quest.
  EXPECT_THAT(Player::QuestData().LoopProgress, ElementsAre(150, 2));
  EXPECT_THAT(server.requests.at(0).Categories(), ElementsAre("currency", "guide", "dungeon", "quest"));
  EXPECT_THAT(server.requests.at(1).Categories(), ElementsAre("equipment", "currency", "skill", "gacha"));
}

TEST_F(RewardTest, ItemsComeInWholeCopiesAndNoCopyGrantsNothing) {
  LoadPlayer();
  // Currency keeps its fraction, while items are cut to whole copies: 2.7 skills are two, of which
  // the first unlocks level 1 and the other is counted. 0.9 of an item grants nothing, not even
  // the unlock, and 1e30 copies stop at INT_MAX. The entries with index -1, type None or amount 0
  // are passed over.
  RewardManager::TryConsume(
      {Reward(Gold, 2.7), Reward(Enum_RewardType::Skill, 0, 2.7), Reward(Enum_RewardType::Gauntlet, 1, 1e30),
       Reward(Enum_RewardType::Skill, 1, 0.9), Reward(Enum_RewardType::Amulet, 0, 0.9),
       Reward(Enum_RewardType::Ring, -1, 1), Reward(Enum_RewardType::None, 0, 1), Reward(Gem, 0)},
      false);
  EXPECT_EQ(Amount(Gold), 2.7);
  EXPECT_THAT(Player::SkillData().Levels, ElementsAre(1, 0, 0));
  EXPECT_THAT(Player::SkillData().Counts, ElementsAre(1, 0, 0));
  EXPECT_EQ(Player::EquipmentData().GetCount(Enum_EquipmentType::Gauntlet, 1), INT_MAX);
  EXPECT_EQ(Player::EquipmentData().GetLevel(Enum_EquipmentType::Amulet, 0), 0);
  EXPECT_THAT(ui.Take(), IsEmpty());
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(RewardTest, ThePopupShowsWhatTicketSetsAndRunesTurnedInto) {
  // With a single rune row left, the rune asked for as 9 is granted and shown as 0.
  tables.SpecPlayerRuneGrowth.resize(1);
  LoadPlayer();
  RewardManager::TryConsume(
      {Reward(Gold, 1), Reward(Enum_RewardType::TicketSet, 0, 1), Reward(Enum_RewardType::Rune, 9, 4), Reward(Dice, 2)},
      true);
  // The ticket set is replaced by its five tickets at its own place in the list, so the rewards
  // around it keep their order.
  EXPECT_THAT(ui.rewards, ElementsAre(Reward(Gold, 1), Reward(Ticket1, 1), Reward(Ticket2, 1), Reward(Ticket3, 1),
                                      Reward(Ticket4, 1), Reward(Ticket5, 1), Reward(Enum_RewardType::Rune, 0, 4),
                                      Reward(Dice, 2)));
  EXPECT_EQ(Amount(Ticket1), 4);
  EXPECT_EQ(Amount(Ticket5), 1);
}

TEST_F(RewardTest, EnteringADungeonNeedsATicketButSpendsNone) {
  SpecGuideQuest& task = tables.SpecGuideQuest.emplace_back();
  task.type = Enum_GuideType::Guide_Dungeon_BlackDragon;
  LoadPlayer();
  // Level 2 is asked for each time, but the goblin and dragon battles start at 0. Only one of the
  // four entries matches the guide task, hence its progress of 1.
  for (int dungeon = 0; dungeon < 4; ++dungeon) EXPECT_TRUE(Player::DungeonData().TryEnter(dungeon, 2));
  EXPECT_THAT(battles.Take(),
              ElementsAre("BattleInitialize GoblinDungeon 0 True", "BattleInitialize EquipmentDungeon 2 True",
                          "BattleInitialize DragonDungeon 0 True", "BattleInitialize TowerDungeon 2 True"));
  EXPECT_EQ(Player::GuideData().CurrentProgress, 1);
  EXPECT_EQ(Amount(Ticket1), 3);
  // A level of 99 is brought down to 2 instead of being refused.
  Player::DungeonData().TryEnter(3, 99);
  EXPECT_THAT(battles.Take(), ElementsAre("BattleInitialize TowerDungeon 2 True"));

  SetAmount(Ticket1, 0);
  EXPECT_FALSE(Player::DungeonData().TryEnter(0, 0));
  EXPECT_THAT(ui.Take(), ElementsAre("PopupOK UIPopup_Dungeon_Warning UIPopup_Dungeon_Warning_Desc"));
  EXPECT_THAT(battles.Take(), IsEmpty());
}

TEST_F(RewardTest, ASweepPaysTheRowOfTheBestScore) {
  struct Case {
    int dungeon;
    double score;
    std::vector<Reward> twoRuns;
  };
  // The order matters: the best score is kept from one case to the next, so the lower score in the
  // third row still pays for 1e300. That score also shows that a huge value ends at the highest
  // payment.
  const Case cases[] = {
      {0, 1.9, {Reward(Gold, 2000), Reward(Gem, 20)}},
      {0, 1e300, {Reward(Gold, 4000), Reward(Gem, 40)}},
      {0, 1, {Reward(Gold, 4000), Reward(Gem, 40)}},  // A lower score changes nothing.
      {1, 2, {Reward(EnchantStone, 400), Reward(EquipmentPromotionStone, 4)}},
      {1, 50, {Reward(EnchantStone, 600), Reward(EquipmentPromotionStone, 6)}},
      {2, 1000, {Reward(PromotionStone, 20)}},
      {2, 1001, {Reward(PromotionStone, 40)}},
      {2, 1e9, {Reward(PromotionStone, 60)}},
  };
  LoadPlayer();
  for (const Case& sweep : cases) {
    const Enum_CurrencyType ticket = kDungeonTickets[sweep.dungeon];
    // Two runs out of three tickets must leave exactly one.
    SetAmount(ticket, 3);
    Player::DungeonData().SetHighestScore(sweep.dungeon, sweep.score);
    const auto paidIn = static_cast<Enum_CurrencyType>(sweep.twoRuns[0].Index);
    // Balances grow from case to case, so the payment is measured as a difference.
    const double before = Amount(paidIn);
    ASSERT_TRUE(Player::DungeonData().TrySweep(sweep.dungeon, 2));
    EXPECT_EQ(ui.rewards, sweep.twoRuns) << sweep.dungeon << " at " << sweep.score;
    EXPECT_EQ(Amount(paidIn) - before, sweep.twoRuns[0].Amount);
    EXPECT_EQ(Amount(ticket), 1);
  }
  EXPECT_THAT(analytics.Take(), testing::IsSupersetOf({
                                    "SOFT_CURRENCY_SPENT 2 Ticket1 - Dungeon Dungeon_Goblin",
                                    "HARD_CURRENCY_EARNED 20 Dungeon Dungeon_Goblin",
                                    "SOFT_CURRENCY_EARNED 4 EquipmentPromotionStone - Dungeon Dungeon_Equipment",
                                    "SOFT_CURRENCY_EARNED 60 PromotionStone - Dungeon Dungeon_Dragon",
                                }));
}

TEST_F(RewardTest, ATowerSweepDrawsOnceAndABadCountIsRefused) {
  LoadPlayer();
  DungeonData& dungeons = Player::DungeonData();
  EXPECT_FALSE(dungeons.TrySweep(3, 1));
  // Without a score the tower cannot be swept at all. Setting one first makes the count the only
  // reason for the refusals below; 3 fails because just two tickets are held.
  dungeons.SetHighestScore(3, 99);
  for (int count : {0, -1, 3}) EXPECT_FALSE(dungeons.TrySweep(3, count)) << count;
  EXPECT_EQ(Amount(Ticket4), 2);

  // Scripts a single draw, which has to serve both runs: together they pay 14 runes, 7 for each
  // run.
  Random::Script({1});
  EXPECT_TRUE(dungeons.TrySweep(3, 2));
  EXPECT_EQ(RunesHeld(), 14);
  EXPECT_EQ(TakeRefreshes().back(), Enum_RefreshEventType::Dungeon);
}

}  // namespace
}  // namespace raxen
