/*
 * Tests the stage battle: groups of monsters, drops, the mini boss, the boss challenge, and the
 * ways a run ends or restarts. The fixture listens for battle events and writes them down as
 * strings, so a test can compare the whole order of a sequence. Table changes come before
 * StartGame, while spawn settings are changed on the running Stage and take effect with the next
 * group. MeetBoss gives the tests of endings a common start, with a boss on the field and empty
 * logs.
 */
#include "battle/battles/battle_event.h"
#include "battle/characters/animation_ability.h"
#include "battle/ports/guide_port.h"
#include "battle/ports/sleep_port.h"
#include "battle/presentation/background_manager.h"
#include "engine/platform/input.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/user_data.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WaveBattleTest : public BattleTest, public GameEventListener<BattleEvent> {
 protected:
  WaveBattleTest() { GameEventManager::AddListener<BattleEvent>(*this); }

  void OnGameEvent(BattleEvent event) override {
    // Indexed by the value of event.Type, so the order must follow the enum. An event without a
    // battle type is marked as the boss's, as in "Init of boss".
    static constexpr const char* kNames[] = {"Init", "Start", "Clear", "Fail", "End"};
    events.push_back(kNames[static_cast<int>(event.Type)] +
                     std::string(event.BattleType == Enum_BattleType::None ? " of boss" : ""));
  }

  static void WipeGroup() {
    // Walks a copy, because a kill changes the live list and the last one may spawn the next group
    // into it.
    for (CharacterObject* monster : CharacterList(Monsters())) Hit(*monster, 1e12);
  }

  /// Starts the challenge with a hero who does no harm, and runs until its clock starts.
  CharacterObject& MeetBoss() {
    // Without this the hero, who fights by himself, could kill the boss before the test does.
    SetStat(StatType::Damage, 0);
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_TRUE(Stage().TryBossChallenge());
    EXPECT_TRUE(RunUntil(3, [] { return Manager().IsBattleRunning(); }));
    hud.Take();
    analytics.Take();
    events.clear();
    return *Monsters().at(0);
  }

  std::vector<std::string> events;
};

TEST_F(WaveBattleTest, TheHeroFightsByHimselfAndEveryKillPays) {
  StartGame();
  EXPECT_THAT(events, ElementsAre("Start", "Init"));
  EXPECT_EQ(Stage().GetBattleTitle(), "Stage_Difficulty_00 Stage_0 1-1");

  // The count may pass 8 within one step, so the payments are compared with the count itself: 10
  // gold and 1 experience a kill.
  ASSERT_TRUE(RunUntil(30, [] { return Stage().MonsterkillCount >= 8; }));
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 10 * Stage().MonsterkillCount);
  EXPECT_EQ(PlayerDataManager::UserData().totalExp, Stage().MonsterkillCount);
  EXPECT_GT(Hero().Position().x, 30);
}

TEST_F(WaveBattleTest, DropsAreScaledByTheHerosStats) {
  SpecStage& stage = tables.SpecStage[0];
  stage.enchantStone = 4;
  // Certain drops take chance out of the test. The ring starts at 0.5 and reaches 1 only through
  // MoreItem, which doubles it.
  stage.enchantStoneProb = stage.diceProb = 1;
  stage.ringIndex = 2;
  stage.ringProb = 0.5f;
  StartGame();
  for (const auto type : {StatType::MoreGold, StatType::MoreEnchantStone, StatType::MoreExp, StatType::MoreItem}) {
    SetStat(type, 1);
  }

  Hit(*Monsters()[0], 40);
  // A stat of 1 adds the base once more: gold 10 becomes 20, enchant stones 4 become 8. The dice
  // stay at 1.
  EXPECT_THAT(hud.drops, ElementsAre(Reward(Enum_CurrencyType::Gold, 20), Reward(Enum_CurrencyType::EnchantStone, 8),
                                     Reward(Enum_CurrencyType::Dice, 1), Reward(Enum_EquipmentType::Ring, 2, 1)));
  EXPECT_EQ(PlayerDataManager::UserData().totalExp, 2);
}

TEST_F(WaveBattleTest, AGroupLinesUpWithTheRangedBehind) {
  tables.SpecStage[0].monsterTypes = {0, 1};
  StartGame();
  // Fixes the next group at exactly 12 monsters. The group already on the field was spawned by the
  // old settings and has to be wiped first.
  Stage().LargeGroupSpawnProbability = 0;
  Stage().SmallGroupMinSpawnCount = Stage().SmallGroupMaxSpawnCount = 12;
  WipeGroup();

  const float origin = Hero().Position().x + 20;
  float melee = 0, ranged = 0;
  for (const CharacterObject* monster : Monsters()) {
    const double range = monster->Stat[StatType::AttackRange];
    // Twelve melee monsters would reach at most 3 + 0.3 * 11 = 6.3, so 8 parts the two kinds
    // cleanly.
    const bool isRanged = range >= 8;
    // Counts each kind apart. The third melee monster has slot 2 and stands at 1.0 with range 3.6;
    // the third ranged one stands at 6.6 with range 8.8.
    const float slot = (isRanged ? ranged : melee)++;
    EXPECT_NEAR(monster->Position().x - origin, isRanged ? 5 + 0.8 * slot : 0.5 * slot, 1e-3);
    EXPECT_NEAR(range, isRanged ? 8 + 0.4 * slot : 3 + 0.3 * slot, 1e-3);
  }
  EXPECT_EQ(melee + ranged, 12);
  // The product is zero if either kind is absent, which would leave half of the layout untested.
  EXPECT_GT(melee * ranged, 0);
}

TEST_F(WaveBattleTest, TheMiniBossWaitsForTheGroupNeverStrikesAndHealsTheHero) {
  StartGame();
  Stage().MiniBossSpawnRequireKillCount = 1;
  // Keeps the group from being finished by the next hit, so the required kill is reached while a
  // monster still stands.
  Place(30, 0);
  Hit(*Monsters()[0], 40);
  EXPECT_FALSE(Stage().IsBossTime());

  WipeGroup();
  ASSERT_TRUE(Stage().IsBossTime());
  ASSERT_EQ(Monsters().size(), 1);
  EXPECT_EQ(Monsters()[0]->CurrentHealth(), 400);

  // The mini boss must outlive the six seconds. The hero drops to half, and exactly half
  // afterwards means that no blow reached him.
  SetStat(StatType::Damage, 0);
  Hit(Hero(), 100);
  RunSeconds(6);
  EXPECT_EQ(Hero().HealthPercent(), 0.5);

  const double gold = Amount(Enum_CurrencyType::Gold);
  WipeGroup();
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold) - gold, 250);
  EXPECT_EQ(Hero().HealthPercent(), 1);
  EXPECT_EQ(Stage().MonsterkillCount, 0);
  EXPECT_FALSE(Stage().IsBossTime());
}

TEST_F(WaveBattleTest, BeatingTheBossLeadsToTheNextStage) {
  tables.SpecStage[0].bossType = 30;
  StartGame();
  events.clear();
  ASSERT_TRUE(Stage().TryBossChallenge());
  // The first challenge is still in its entry, so a second one is refused and sends no event.
  EXPECT_FALSE(Stage().TryBossChallenge());
  EXPECT_THAT(events, ElementsAre("Init of boss"));

  RunSeconds(1.9);
  EXPECT_THAT(hud.Take(), ElementsAre("HideGauge", "Enter UIAlert_BossChallenge", "BossBar"));
  // The full 30 seconds remain after 1.9 seconds of entry: the clock does not run yet.
  EXPECT_EQ(Stage().GetRemainTime(), 30);
  CharacterObject& boss = *Monsters().at(0);
  EXPECT_EQ(boss.Stat[StatType::Damage], 10);
  EXPECT_EQ(boss.Model->LocalScale().x, 2.3f);
  EXPECT_LT(boss.GetAbility<AnimationAbility>()->Height(), 7) << "he must fit under the HUD";

  RunSeconds(0.2);
  // Doubles the hits on a boss of 2000 health: 999 takes 1998 and leaves 2, and the hit of 1 takes
  // those.
  SetStat(StatType::BossDamage, 1);
  Hit(boss, 999);
  EXPECT_EQ(boss.CurrentHealth(), 2);
  Hit(boss, 1);
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 1000);
  EXPECT_THAT(analytics.Take(), Contains("STAGE_BOSS_END Clear 0"));

  ASSERT_TRUE(RunUntil(4, [] { return Stage().Level() == 1; }));
  EXPECT_THAT(hud.Take(), ElementsAre("StageClear", "HideBossBar"));
  EXPECT_TRUE(Manager().IsBattleRunning());
  EXPECT_FALSE(Stage().IsBossTime());
}

TEST_F(WaveBattleTest, ABossWhoDiesAfterTheTimeIsOverIsNotBeaten) {
  // The boss must not kill the hero first, or the run would end by death and not by time.
  tables.SpecMonster[0].damage = 0;
  StartGame();
  CharacterObject& boss = MeetBoss();
  Manager().IsAutoBossChallenge = true;
  RunSeconds(29);
  ASSERT_TRUE(RunUntil(3, [] { return !Manager().IsBattleRunning(); }));
  EXPECT_FALSE(Manager().IsAutoBossChallenge);

  // Both deaths come after the failure is decided. They must add neither a Clear, nor a second
  // Fail, nor any gold.
  Hit(boss, 1e9);
  Hit(Hero(), 1e9);
  RunSeconds(1.5);
  EXPECT_THAT(events, ElementsAre("Fail", "End", "Start", "Init"));
  EXPECT_THAT(analytics.Take(), ElementsAre("STAGE_BOSS_END Timeout 1"));
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 0);
  EXPECT_EQ(Stage().Level(), 0);
}

TEST_F(WaveBattleTest, AHeroWhoDiesAfterTheClearDoesNotFailIt) {
  StartGame();
  Hit(MeetBoss(), 1e9);
  // The reverse case: the clear is already decided, so the hero's death in the same moment changes
  // nothing and he stands again in the next stage.
  Hit(Hero(), 1e9);
  RunSeconds(4);
  EXPECT_THAT(events, ElementsAre("Clear", "End", "Start", "Init"));
  EXPECT_EQ(Stage().Level(), 1);
  EXPECT_TRUE(Hero().IsTargetable());
}

TEST_F(WaveBattleTest, DeathRestartsTheStageAndNoChallengeCanPreventIt) {
  StartGame();
  events.clear();
  Hit(Hero(), 200);
  EXPECT_FALSE(Stage().TryBossChallenge());
  // The restart must come even when the battle is paused while the hero lies dead.
  Manager().PauseBattle();

  RunSeconds(2.2);
  EXPECT_THAT(events, ElementsAre("Fail", "End", "Start", "Init"));
  EXPECT_THAT(analytics.Take(), ElementsAre("STAGE_FAILED_INFO"));
  EXPECT_THAT(hud.Take(), Not(Contains("Fail")));
  EXPECT_EQ(Hero().HealthPercent(), 1);
  EXPECT_TRUE(Hero().IsTargetable());
}

TEST_F(WaveBattleTest, ASwitchEndsTheSequenceThatWasWaiting) {
  StartGame();
  const std::pair<const char*, std::function<void()>> kSequences[] = {
      {"entry", [] { Stage().TryBossChallenge(); }},
      {"finish", [this] { Hit(MeetBoss(), 1e9); }},
      {"fail", [] { Manager().FailBattle(); }},
  };
  for (const auto& [name, begin] : kSequences) {
    SCOPED_TRACE(name);
    begin();
    RunSeconds(0.5);
    // Switches half a second in, while the sequence still has steps to come. A step that outlived
    // the switch would start another battle or write to the HUD in the four seconds that follow.
    Manager().GiveUpBattle();
    const int battleID = Manager().BattleID();
    hud.Take();
    RunSeconds(4);
    EXPECT_EQ(Manager().BattleID(), battleID);
    EXPECT_THAT(hud.Take(), IsEmpty());
  }
}

TEST_F(WaveBattleTest, TheAutomaticChallengeTakesTheRestOfAGroupOffTheFieldUnpaid) {
  tables.SpecMonster[0].HP = 1;
  StartGame();
  ClearField();
  Place(3, 0);
  Place(3.5f, 0);
  Manager().IsAutoBossChallenge = true;
  ASSERT_TRUE(RunUntil(2, [] { return Stage().IsBossChallenge(); }));
  // Only one of the two monsters was killed for its 10 gold; the other left when the challenge
  // began.
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 10);

  // It goes on from stage to stage, and stays on the last.
  SetStat(StatType::Damage, 100);
  RunSeconds(30);
  EXPECT_EQ(PlayerDataManager::StageData().HighestStageLevel, 3);
  EXPECT_EQ(Stage().Level(), 2);
}

TEST_F(WaveBattleTest, ATurningGroundPutsOffTheSpawnAndTheChallenge) {
  StartGame();
  BackgroundManager::Instance().RotateGround();
  WipeGroup();
  // Refused while the ground turns, yet the automatic start below shows that the challenge was put
  // off and not lost: nothing at 0.9 seconds, under way at 1.1.
  EXPECT_FALSE(Stage().TryBossChallenge());
  RunSeconds(0.9);
  EXPECT_FALSE(Stage().IsBossTime());
  RunSeconds(0.2);
  EXPECT_TRUE(Stage().IsBossChallenge());
  RunSeconds(1.1);
  EXPECT_EQ(BackgroundManager::Instance().GroundAngleZ(), 0);
}

TEST_F(WaveBattleTest, AFailedSwitchGoesToTheCrashReporter) {
  StartGame();
  // There is no stage 99. The failure must be caught and reported once, not thrown into the test.
  Manager().BattleInitialize(Enum_BattleType::Stage, 99, true);
  EXPECT_TRUE(crashes.keys.contains("BATTLE_INITIALIZE"));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(WaveBattleTest, TheSleepScreenOpensAfterThreeMinutesWithoutATouchOrAGuide) {
  struct Sleep : SleepPort {
    bool IsSleepShown() override { return isShown; }
    void OpenSleep() override { isShown = true; }
    bool isShown = false;
  };
  struct Guide : BattleGuidePort {
    bool IsGuideProgressing() override { return isRunning; }
    bool isRunning = true;
  };
  auto& sleep = Port<SleepPort>::Wire<Sleep>();
  auto& guide = Port<BattleGuidePort>::Wire<Guide>();
  StartGame();
  ClearField();
  RunSeconds(5);
  // Five seconds without a touch count for nothing while the guide runs.
  EXPECT_EQ(Manager().BattleTime(), 0);

  guide.isRunning = false;
  // Makes the touch matter: without the reset 5 + 179 = 184 seconds would already pass the limit
  // of 180. With it the screen opens between 179 and 181.
  RunSeconds(5);
  Input::Post({InputEvent::Type::PointerDown});
  RunSeconds(179);
  EXPECT_FALSE(sleep.isShown);
  RunSeconds(2);
  EXPECT_TRUE(sleep.isShown);
  // Time has run on since the screen opened, so the count must stay at zero while it is shown.
  EXPECT_EQ(Manager().BattleTime(), 0);
}

}  // namespace

}  // namespace raxen
