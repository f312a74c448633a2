/*
 * Plays dungeon, tower and promotion battles through BattleManager and checks what they leave
 * behind: recorded results, analytics lines, currency, saved data, camera and music. The fixture
 * constructor fills the spec tables first; a test may then adjust them, calls StartGame and goes
 * in through Enter or BattleInitialize. Tests move time with RunUntil and RunSeconds, so hits made
 * between two such calls fall at the same moment of battle time. Enter empties the analytics and
 * HUD logs, so later checks see only what came after the entry.
 */
#include <gmock/gmock.h>

#include "battle/battles/dragon_dungeon_battle.h"
#include "battle/battles/dragon_dungeon_monster_object.h"
#include "battle/battles/equipment_dungeon_battle.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/healthbar.h"
#include "battle/skills/buff.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/dungeon_data.h"
#include "support/battle_test.h"

namespace raxen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Currency = Enum_CurrencyType;
using Dungeon = Enum_DungeonType;

// Takes the place of the dungeon UI and keeps the results in the order they were shown. Matching
// the whole list therefore also proves that a run reported its end once. The first argument of the
// popup is dropped.
struct RecordedResults final : DungeonUiPort {
  struct Result {
    double score;
    std::vector<Reward> rewards;
    bool isClear;
    int floor;

    // Lets ElementsAre compare whole results. Scores are compared as exact doubles, with no
    // tolerance.
    bool operator==(const Result&) const = default;
  };

  void OpenExitPopup(int, double score, const std::vector<Reward>& rewards, bool isClear, int floor) override {
    shown.push_back({score, rewards, isClear, floor});
  }
  void OpenPromotion(bool) override { ++promotionPanels; }

  std::vector<Result> shown;
  int promotionPanels = 0;
};

using Result = RecordedResults::Result;

/// The hero's blows do no harm here: the tests land the hits.
class DungeonBattleTest : public BattleTest {
 protected:
  DungeonBattleTest() {
    tables.SpecDungeonSystemValue.resize(1);
    SpecDungeonSystemValue& rules = tables.SpecDungeonSystemValue[0];
    rules.goblinKillTime = 2;
    rules.equipNormalHurdle = 0.3f;
    rules.equipHardHurdle = 0.6f;
    rules.dragonRequireDebuffTime = 5;
    rules.dragonGroggyDuration = 4;
    rules.dragonGroggyDamage = 300;
    // Goblins get 100, 200 and 300 health by row, the dragon's bars 100, 200 and 500. The expected
    // healths and scores in the tests are worked out from these rows.
    for (int row = 0; row < 3; ++row) {
      tables.SpecGoblinDungeon[row].monsterHp = 100 * (row + 1);
      tables.SpecDragonDungeon[row].health = std::array{100, 200, 500}[row];
    }
    tables.SpecPromotionStage.resize(3);
    for (SpecPromotionStage& trial : tables.SpecPromotionStage) {
      trial.stageLevel = 999;
      trial.healthFactor = 3;
      trial.timeLimit = 10;
    }
  }

  // Sets the hero's damage to zero before the entry, so that he cannot kill a foe while the clock
  // runs. A failed ASSERT here leaves just this helper, and the calling test goes on.
  void Enter(Dungeon dungeon, int floor = 0) {
    SetStat(StatType::Damage, 0);
    ASSERT_TRUE(PlayerDataManager::DungeonData().TryEnter(static_cast<int>(dungeon), floor));
    // Waits out a possible intro, which lasts up to 5.4 seconds for the dragon; hence the limit of
    // 6.
    ASSERT_TRUE(RunUntil(6, [] { return Manager().IsBattleRunning(); }));
    analytics.Take();
    hud.Take();
  }

  // Looks up the newest monster on each call, so after a kill it gives the one that followed. Do
  // not keep the reference across a kill.
  static CharacterObject& Foe() { return *Monsters().back(); }
  static void Slay(CharacterObject& monster) { Hit(monster, monster.CurrentHealth()); }
  static DragonDungeonMonsterObject& Dragon() { return dynamic_cast<DragonDungeonMonsterObject&>(Foe()); }

  // Wired while the fixture is built, before a test can call StartGame.
  RecordedResults& results = Port<DungeonUiPort>::Wire<RecordedResults>();
};

TEST_F(DungeonBattleTest, ReportsHowEachRunEnded) {
  struct Case {
    Dungeon dungeon;
    void (BattleManager::*end)();
    const char* report;
  };
  // The first number is the floor, which stays 0 for goblins and the dragon even though each run
  // enters with 1. The second tells how the run ended: running out of time is 0 for goblins, who
  // have no goal to miss, but 1 for the equipment floor.
  const Case cases[] = {
      {Dungeon::Goblin, &BattleManager::TimeOver, "DUNGEON_END GoblinDungeon 0 0 0"},
      {Dungeon::Dragon, &BattleManager::PlayerDeath, "DUNGEON_END DragonDungeon 0 2 1"},
      {Dungeon::Equipment, &BattleManager::TimeOver, "DUNGEON_END EquipmentDungeon 1 1 0"},
      {Dungeon::Tower, &BattleManager::GiveUpBattle, "DUNGEON_END TowerDungeon 1 3 37"},
  };
  StartGame();
  for (const Case& run : cases) {
    Enter(run.dungeon, 1);
    // The dragon loses exactly its first bar, so its report ends in level 1. The tower foe keeps
    // 37.5 percent of its health, which is reported as 37.
    Hit(Foe(), Foe().CurrentHealth() * (run.dungeon == Dungeon::Dragon ? 1 : 0.625));
    (Manager().*run.end)();
    EXPECT_THAT(analytics.Take(), Contains(run.report));
  }
}

TEST_F(DungeonBattleTest, GoblinsGrowTougherAndBuyTimeAndTheLastRowServesPastTheTable) {
  StartGame();
  Enter(Dungeon::Goblin);
  // The fourth goblin has no row of its own and takes the 300 of the third. No time runs in the
  // loop, so each goblin must appear as soon as the one before it falls.
  for (const double health : {100, 200, 300, 300}) {
    EXPECT_EQ(Foe().CurrentHealth(), health);
    Slay(Foe());
  }
  // Four kills at 2 seconds each add 8 to the 30 the run starts with.
  EXPECT_FLOAT_EQ(Manager().CurrentBattle()->GetRemainTime(), 38);

  // One second more than the 38 left, so the run must end by its own clock.
  ASSERT_TRUE(RunUntil(39, [&] { return !results.shown.empty(); }));
  EXPECT_EQ(Hero().HealthPercent(), 1);
  // A goblin still stands after the end; killing it must change neither the recorded result nor
  // the score.
  Slay(Foe());
  EXPECT_THAT(results.shown, ElementsAre(Result{4, {{Currency::Gold, 2000}, {Currency::Gem, 20}}, false, 0}));
  EXPECT_EQ(Manager().CurrentBattle()->GetDungeonScore(), 4) << "a kill after the end does not count";
  EXPECT_EQ(Amount(Currency::Gold), 2000);
  EXPECT_THAT(analytics.Take(), Contains("HARD_CURRENCY_EARNED 20 Dungeon Dungeon_Goblin"));

  // Reads the player back from storage, which shows that the rewards were saved and not just held
  // in memory.
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_EQ(Amount(Currency::Gem), 20);
  EXPECT_EQ(Amount(Currency::Ticket1), 2) << "the save that the gems started holds the spent ticket too";
}

TEST_F(DungeonBattleTest, WavesHardenAtTheHurdlesAndTheWaveThatReachesThirtyClearsTheFloor) {
  tables.SpecMonster.resize(3);
  // Health 1, 2 and 3 makes the monster level readable from the health of a wave.
  for (int level = 0; level < 3; ++level) tables.SpecMonster[level].HP = level + 1;
  tables.SpecEquipmentDungeon[1].normalMonsterLevel = 1;
  tables.SpecEquipmentDungeon[1].hardMonsterLevel = 2;
  StartGame();
  Enter(Dungeon::Equipment, 1);

  for (int kills = 0; kills < 30;) {
    ASSERT_THAT(results.shown, IsEmpty());
    // A copy, because the kills below change the live list, and the last one brings in the next
    // wave.
    const CharacterList wave = Monsters();
    ASSERT_THAT(wave.size(), testing::AnyOf(7, 8));
    // The hurdles are shares of the 30 kills: 0.3 gives 9 and 0.6 gives 18. Waves of 8 start at 0,
    // 8, 16 and 24 kills and so have health 1, 1, 2 and 3. The level is chosen when a wave spawns
    // and holds for all of it.
    EXPECT_EQ(wave[0]->CurrentHealth(), kills > 18 ? 3 : kills > 9 ? 2 : 1) << "at " << kills << " kills";
    for (CharacterObject* monster : wave) Slay(*monster);
    kills += static_cast<int>(wave.size());
  }
  const std::vector<Reward> stones = {{Currency::EnchantStone, 200}, {Currency::EquipmentPromotionStone, 2}};
  EXPECT_THAT(results.shown, ElementsAre(Result{2, stones, true, 1}));
  EXPECT_THAT(analytics.Take(), Contains("DUNGEON_END EquipmentDungeon 1 0 1"));
  EXPECT_EQ(PlayerDataManager::DungeonData().GetHighestScore(1), 2);
}

TEST_F(DungeonBattleTest, AHitCarriesTheDragonPastBarsAndTheLastBarEndsTheRun) {
  StartGame();
  Enter(Dungeon::Dragon);
  // The first two bars take 300 of the 350. The third still starts full at 500, so the remaining
  // 50 is not taken from it.
  Hit(Dragon(), 350);
  EXPECT_EQ(Dragon().GetLevel(), 2);
  EXPECT_EQ(Dragon().CurrentHealth(), 500);
  EXPECT_TRUE(Dragon().IsAlive());

  Hit(Dragon(), 500);
  EXPECT_FALSE(Hit(Dragon(), 1));
  // The score counts the damage dealt, 350 + 500 = 850, including the 50 that no bar lost.
  EXPECT_THAT(results.shown, ElementsAre(Result{850, {{Currency::PromotionStone, 30}}, false, 0}));
  EXPECT_THAT(analytics.Take(), Contains("DUNGEON_END DragonDungeon 0 0 2"));
}

TEST_F(DungeonBattleTest, DebuffedTimeAddsUpUntilTheDragonIsGroggy) {
  // Health this large keeps a bar from breaking, and damage of 1 keeps the hero alive through the
  // long waits.
  tables.SpecDragonDungeon[0].health = 1e9;
  tables.SpecDragonDungeon[0].damage = 1;
  StartGame();
  Enter(Dungeon::Dragon);
  const auto& battle = *Manager().GetBattle<DragonDungeonBattle>();
  // Silences the dragon and tells whether it became groggy before the debuff ended, with one
  // second to spare.
  const auto debuff = [&](float seconds) {
    Dragon().AddBuff(Buff(1, seconds, false, 1).AddStatusEffect(Enum_Bad_Status_Effect::Silence, 1));
    return RunUntil(seconds + 1, [] { return Dragon().IsGroggy; });
  };

  EXPECT_FALSE(debuff(3));
  // 3 of the 5 seconds needed are filled. The next 2.1 bring the sum to 5.1, so progress must
  // survive the gap between two debuffs.
  EXPECT_NEAR(battle.GroggyNormalizedValue(), 0.6, 0.02);
  ASSERT_TRUE(debuff(2.1f));
  EXPECT_THAT(hud.Take(), ElementsAre("Enter UIToast_Alert_DragonGroggy"));
  // A groggy dragon takes the hit times dragonGroggyDamage: 10 * 300 = 3000.
  Hit(Dragon(), 10);
  EXPECT_EQ(battle.GetDungeonScore(), 3000);

  const float health = Hero().HealthPercent();
  // Stops just short of the 4 seconds the groggy state lasts, so the hero's health is compared
  // while the dragon is still down.
  EXPECT_FALSE(RunUntil(3.9, [] { return !Dragon().IsGroggy; }));
  EXPECT_EQ(Hero().HealthPercent(), health) << "a groggy dragon does not attack";
  EXPECT_TRUE(RunUntil(2, [&] { return Hero().HealthPercent() < health; }));

  // Leaves the dragon groggy on purpose before entering again. The battle reference from the first
  // entry is read afterwards, so the same object must serve both runs and be reset.
  ASSERT_TRUE(debuff(6));
  Enter(Dungeon::Dragon);
  EXPECT_FALSE(Dragon().IsGroggy);
  EXPECT_EQ(battle.GetDungeonScore(), 0);
}

TEST_F(DungeonBattleTest, AnIntroWidensTheViewAndHoldsTheClockAndEndsWithItsBattle) {
  const std::pair<Enum_BattleType, double> intros[] = {
      {Enum_BattleType::DragonDungeon, 5.4}, {Enum_BattleType::TowerDungeon, 4.1}, {Enum_BattleType::Promotion, 4.6}};
  StartGame();
  const float usualView = BattleCamera::Instance().CameraSize();
  for (const auto& [type, seconds] : intros) {
    Manager().BattleInitialize(type, 0, true);
    // The two waits bracket the intro: the battle must start no sooner than 0.1 seconds before the
    // given length and at most 0.15 after it.
    EXPECT_FALSE(RunUntil(seconds - 0.1, [] { return Manager().IsBattleRunning(); }));
    EXPECT_EQ(Manager().CurrentBattle()->GetRemainTime(), Manager().CurrentBattle()->CurrentBattleLimitTime());
    EXPECT_TRUE(RunUntil(0.25, [] { return Manager().IsBattleRunning(); }));
    EXPECT_FLOAT_EQ(BattleCamera::Instance().CameraSize(), usualView * 1.6f);

    Manager().BattleInitialize(type, 0, true);
    // Gives up before the intro has played. The limit of 1.3 lies between the usual view and the
    // intro's 1.6, so a widening that outlives its battle is caught on the way.
    Manager().GiveUpBattle();
    EXPECT_FALSE(RunUntil(3, [&] { return BattleCamera::Instance().CameraSize() > usualView * 1.3f; }));
  }
}

TEST_F(DungeonBattleTest, EverySwitchPlaysItsMusicAndLeavesTheNextBattleAClearView) {
  using Type = Enum_BattleType;
  const std::pair<Type, std::string_view> kinds[] = {
      {Type::Promotion, "raxen_bgm_boss"},        {Type::Intro, "raxen_bgm_intro"},
      {Type::GoblinDungeon, "raxen_bgm_dungeon"}, {Type::EquipmentDungeon, "raxen_bgm_dungeon"},
      {Type::DragonDungeon, "raxen_bgm_dungeon"}, {Type::TowerDungeon, "raxen_bgm_dungeon"},
  };
  StartGame();
  BattleCamera& camera = BattleCamera::Instance();
  const float usualView = camera.CameraSize();
  const auto music = [] {
    const AudioSource& source = *SoundManager::Instance().Object().Find("BackgroundMusic")->GetComponent<AudioSource>();
    return source.IsPlaying() ? source.Clip()->Name() : "(silence)";
  };
  // Takes the darker of the two sheets, since a blackout may use either.
  const auto darkness = [] {
    const BlackoutManager& blackout = BlackoutManager::Instance();
    return std::max(blackout.BehindBackground->Tint().a, blackout.FrontBackground->Tint().a);
  };
  const auto cameraX = [&] { return camera.Camera().Object().Position().x; };

  for (const auto& [type, tune] : kinds) {
    SCOPED_TRACE(static_cast<int>(type));
    Manager().BattleInitialize(type, 0, true);
    EXPECT_EQ(music(), tune);
    // What a battle may leave behind: an arena's wide, still view and a bar over a foe.
    RunSeconds(6);
    camera.SetSizeMultiply(1.6f);
    camera.StartZoom(1.2f, 0);
    camera.LockFollow(true);
    HealthbarFactory::Instance().Show(Place(6));
    // Waits until the sheet is clear, so that the darkness found after the switch belongs to the
    // new battle.
    ASSERT_TRUE(RunUntil(2, [] { return BlackoutManager::Instance().BehindBackground->Tint().a == 0; }));

    Manager().BattleInitialize(Type::Stage, 0, false);
    EXPECT_EQ(music(), "raxen_bgm_normal");
    EXPECT_FLOAT_EQ(camera.CameraSize(), usualView);
    // Only the stage's first group has bars.
    EXPECT_EQ(HealthbarFactory::Instance().GetActiveObjectCount(), static_cast<int>(Monsters().size()));
    EXPECT_TRUE(RunUntil(1, [&] { return darkness() > 0.5f; }));
    // The camera was locked above. Moving the hero by 20 shows that the switch released it, with 5
    // left for the camera to lag.
    const float before = cameraX();
    Hero().SetPosition(Hero().Position() + Vec3(20, 0));
    RunSeconds(2);
    EXPECT_GT(cameraX() - before, 15);
  }
}

TEST_F(DungeonBattleTest, TheLionStrikesTwiceForHalfAndPaysRunes) {
  StartGame();
  Enter(Dungeon::Tower, 1);
  EXPECT_EQ(BackgroundManager::Instance().SetName(), "dungeon_4");
  EXPECT_EQ(Foe().CurrentHealth(), 2000);
  ASSERT_TRUE(RunUntil(5, [] { return Hero().HealthPercent() < 1; }));
  EXPECT_FLOAT_EQ(Hero().HealthPercent(), 0.975f);
  // 0.97 lies between the first strike's 0.975 and the second's 0.95, so the wait ends on the
  // second strike and not on the first.
  ASSERT_TRUE(RunUntil(0.7, [] { return Hero().HealthPercent() < 0.97f; }));
  EXPECT_FLOAT_EQ(Hero().HealthPercent(), 0.95f);

  Slay(Foe());
  ASSERT_EQ(results.shown.size(), 1);
  double runes = 0;
  // Sums over the rewards because the runes may be split among several entries.
  for (const Reward& reward : results.shown[0].rewards) runes += reward.Amount;
  EXPECT_THAT(runes, testing::AllOf(testing::Ge(2), testing::Le(6)));
}

TEST_F(DungeonBattleTest, ALostPromotionOffersItsPanelUnlessThePlayerHasMovedOn) {
  StartGame();
  // The order matters: promotionPanels is never reset, so the case that expects no panel has to
  // come first.
  for (const bool movesOn : {true, false}) {
    Manager().BattleInitialize(Enum_BattleType::Promotion, 0, true);
    EXPECT_EQ(Foe().CurrentHealth(), 40 * 50 * 3);
    Manager().TimeOver();
    // The time is already over, so this kill must not promote the player; the level is checked
    // after the loop.
    Slay(Foe());
    ASSERT_TRUE(RunUntil(1.1, [] { return Manager().CurrentBattleType() == Enum_BattleType::Stage; }));
    if (movesOn) Enter(Dungeon::Goblin);
    EXPECT_EQ(RunUntil(1, [&] { return results.promotionPanels > 0; }), !movesOn);
  }
  EXPECT_EQ(PlayerDataManager::PromotionData().CurrentPromotionLevel(), 0);
}

}  // namespace
}  // namespace raxen
