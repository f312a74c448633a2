/*
 * Plays out fights between the hero and monsters in simulated time. A typical test sets stats,
 * buffs or scripted rolls, lets frames run, and then reads health, states and positions. The
 * fixture fills its table rows before the game starts and clears the field afterwards, so a test
 * meets the monsters it placed. Damage adds up on a monster, so tests that reuse one compare
 * readings from before and after.
 */
#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_event.h"
#include "battle/characters/player_attack_ability.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/battle_camera.h"
#include "battle/skills/buff_ability.h"
#include "engine/core/random.h"
#include "gamedata/save/option_manager.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

using Good = Enum_Good_Status_Effect;
using Bad = Enum_Bad_Status_Effect;
using HeroState = Enum_PlayerStateType;

// Builds a buff that does not stack and carries one effect; more can be chained onto the result.
// The default time of -1 suits buffs that stay until a test removes them.
template <class Effect>
Buff Lasting(int id, Effect effect, double value, float seconds = -1) {
  return Buff(id, seconds, false, 1).AddStatusEffect(effect, value);
}

/// A running stage with nobody on the field.
class FightersTest : public BattleTest {
 protected:
  FightersTest() {
    // For the promotion boss's health and the dragon's rules.
    tables.SpecDungeonSystemValue.resize(1);
    tables.SpecPromotionStage.resize(1);
    tables.SpecPromotionStage[0].healthFactor = 1;
    StartGame();
    ClearField();
  }

  static RaxenAbility& Raxen() { return *Hero().GetAbility<RaxenAbility>(); }

  // A blow raises the gauge however many targets it hits, so a rise marks the next one. A failed
  // ASSERT leaves this helper but not the test that called it.
  void RunToNextBlow() {
    const float gauge = Raxen().CurrentGauge();
    ASSERT_TRUE(RunUntil(2, [gauge] { return Raxen().CurrentGauge() > gauge; }));
  }
};

TEST_F(FightersTest, TheHerosIntakeFollowsHisBuffsAndTheAttackersRange) {
  MonsterObject& melee = Place(30);
  melee.Stat[StatType::AttackRange] = 5;
  MonsterObject& ranged = Place(30, kDummyLevel, Enum_MonsterType::StageMonster, 1);
  SetStat(StatType::MeleeDamageReduce, 0.5);
  SetStat(StatType::RangeDamageReduce, 0.75);

  // The hit is 40 throughout. Melee halves it and ranged leaves a quarter. For "net" the
  // percentages are summed first, 30 - 10 = 20 % more, so 48. A reduction of 150 % stops at 0
  // instead of healing. Reflection returns the full 40 although the hero loses 20.
  const struct {
    const char* name;
    Buff buff;
    CharacterObject* from;
    float roll;
    double lost;
    double reflected;
  } kCases[] = {
      {"no attacker", Lasting(1, Good::IgnoreDeBuff, 1), nullptr, 0, 40, 0},
      {"melee", Lasting(1, Good::IgnoreDeBuff, 1), &melee, 0, 20, 0},
      {"ranged", Lasting(1, Good::IgnoreDeBuff, 1), &ranged, 0, 10, 0},
      {"net", Lasting(1, Good::ReduceHitDamage, 10).AddStatusEffect(Bad::IncreaseHitDamage, 30), nullptr, 0, 48, 0},
      {"never heals", Lasting(1, Good::ReduceHitDamage, 150), nullptr, 0, 0, 0},
      {"invincible", Lasting(1, Good::Invincible, 1).AddStatusEffect(Good::ReflectHitDamage, 100), &melee, 0, 0, 0},
      {"ignored", Lasting(1, Good::IgnoreDamagePercent, 30), nullptr, 0.29f, 0, 0},
      {"not ignored", Lasting(1, Good::IgnoreDamagePercent, 30), nullptr, 0.31f, 40, 0},
      {"reflected whole", Lasting(1, Good::ReflectHitDamage, 30), &melee, 0.29f, 20, 40},
      {"not reflected", Lasting(1, Good::ReflectHitDamage, 30), &melee, 0.31f, 20, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Hero().ResetHealth();
    Hero().AddBuff(c.buff);
    const double before = DamageTaken(melee);
    // A roll of 0 in the table means that nothing is scripted. The others, 0.29 and 0.31, lie on
    // either side of a 30 % chance.
    if (c.roll > 0) Random::Script({c.roll});
    Hit(Hero(), 40, c.from);
    EXPECT_NEAR((1 - Hero().CurrentHealth()) * 200, c.lost, 1e-9);
    EXPECT_EQ(DamageTaken(melee) - before, c.reflected);
    // The cases share buff id 1, so this one has to go before the next is added.
    Hero().RemoveBuff(1);
  }

  SetStat(StatType::Evasion, 1);
  EXPECT_FALSE(Hit(Hero(), 1e9));
}

TEST_F(FightersTest, TheRollTriesSuperCriticalFirstAndRageCountsOnlyWhileItRuns) {
  SetStat(StatType::CriticalChance, 0.5);
  SetStat(StatType::SuperCriticalChance, 0.25);
  SetStat(StatType::CriticalDamage, 1);
  SetStat(StatType::SuperCriticalDamage, 2);
  SetStat(StatType::RaxenDamage, 1.5);
  SetStat(StatType::RaxenCriticalChance, 0.25);
  SetStat(StatType::RaxenCriticalDamage, 1);

  using enum Enum_DamageType;
  // Base damage is 20. The first roll is held against the super critical chance of 0.25; if it
  // fails, a second is held against the critical chance of 0.5. A critical deals 20 * (1 + 1) =
  // 40, and a super critical multiplies that by 1 + 2 to 120. Rage makes the base 20 * 1.5 = 30
  // and the critical factor 1 + 1 + 1 = 3, and raises the chances, so a first roll of 0.4 now
  // succeeds: 30 * 3 * 3 = 270.
  const struct {
    bool inRage;
    std::vector<float> rolls;
    Enum_DamageType type;
    double damage;
  } kCases[] = {
      {false, {0.4f, 0.6f}, Normal, 20}, {false, {0.4f, 0.4f}, Critical, 40}, {false, {0.2f}, SuperCritical, 120},
      {true, {0.6f, 0.8f}, Normal, 30},  {true, {0.6f, 0.6f}, Critical, 90},  {true, {0.4f}, SuperCritical, 270},
  };
  for (const auto& c : kCases) {
    c.inRage ? Raxen().StartRaxen() : Raxen().ResetRaxen();
    Random::Script(c.rolls);
    const DamageData roll = Hero().GetAbility<PlayerAttackAbility>()->GetDamageData();
    EXPECT_EQ(roll.type, c.type);
    EXPECT_EQ(roll.damage, c.damage);
  }
}

TEST_F(FightersTest, SwingsTakeTurnsHitTheNearestAndStealHealth) {
  const MonsterObject* monsters[] = {&Place(6), &Place(4), &Place(6.5f), &Place(4), &Place(8)};
  const auto damages = [&] {
    std::vector<double> taken;
    for (const MonsterObject* monster : monsters) taken.push_back(DamageTaken(*monster));
    return taken;
  };
  SetStat(StatType::HealthSteal, 0.5);
  // The wound makes room for healing. The first swing deals 2 * 20, and half of that, 20 of 200
  // health, lifts him from 0.5 to 0.6.
  Hit(Hero(), 100);

  RunToNextBlow();
  EXPECT_THAT(damages(), testing::ElementsAre(0, 20, 0, 20, 0));
  EXPECT_FLOAT_EQ(Hero().HealthPercent(), 0.6f);
  RunToNextBlow();
  RunToNextBlow();
  // The two monsters at 4 are hit by all three swings. One later swing has a third target, which
  // is the monster at 6 and not the one at 6.5.
  EXPECT_THAT(damages(), testing::ElementsAre(20, 60, 0, 60, 0));
  EXPECT_EQ(Raxen().CurrentGauge(), 3);
}

TEST_F(FightersTest, TargetsThatStandLevelKeepTheirOrder) {
  CharacterList crowd, near, far;
  // Near and far alternate, so ties are scattered. Library sorts often handle short ranges by
  // insertion, which keeps ties in order and would hide an unstable sort; forty is long enough to
  // show it.
  for (int i = 0; i < 40; ++i) {
    crowd.push_back(&Place(i % 2 == 0 ? 6 : 4));
    (i % 2 == 0 ? far : near).push_back(crowd.back());
  }
  SortNearestFirst(crowd);
  near.insert(near.end(), far.begin(), far.end());
  EXPECT_EQ(crowd, near);
}

TEST_F(FightersTest, NoBlowIsLostAtAnyAttackSpeed) {
  const MonsterObject& monster = Place(3);
  for (const double speed : {1.0, 7.0, 100.0}) {
    SetStat(StatType::AttackSpeed, speed);
    RunSeconds(1);
    const double before = DamageTaken(monster);
    RunSeconds(3);
    // A blow deals 20, so the quotient counts blows. The floor is 1 * 3 / 0.6 * 0.75 = 3.75 at
    // speed 1 and 26.25 at speed 7. At speed 100 the formula gives 375, so the cap of 85 applies.
    EXPECT_GE((DamageTaken(monster) - before) / 20, std::min(speed * 3 / 0.6 * 0.75, 85.0)) << speed;
  }
}

TEST_F(FightersTest, TheHeroRunsThenDashesUnlessHeIsBound) {
  const MonsterObject& monster = Place(40);
  RunFrames(2);
  Hero().AddBuff(Lasting(1, Bad::Binding, 0, 1));
  const float start = Hero().Position().x;
  RunSeconds(0.9);
  EXPECT_EQ(Hero().Position().x, start);

  RunSeconds(0.5);
  // The binding lasts 1 s of the 1.4 s run so far, which leaves 0.4 s for these 4 units, about 10
  // units a second.
  EXPECT_NEAR(Hero().Position().x - start, 4, 0.3);
  ASSERT_TRUE(RunUntil(0.2, [] { return HeroIs(HeroState::Dash); }));
  ASSERT_TRUE(RunUntil(0.3, [] { return HeroIs(HeroState::Attack); }));
  EXPECT_NEAR(monster.Position().x - Hero().Position().x, 3, 0.3);
}

TEST_F(FightersTest, ADelayedAttackDoesNotReachIntoTheNextBattle) {
  auto& attack = *Hero().GetAbility<PlayerAttackAbility>();
  MonsterObject& monster = Place(60);
  attack.DelayAttack(monster, 0.1f);
  RunSeconds(0.2);
  EXPECT_EQ(DamageTaken(monster), 20);

  // The same pooled object comes back in the new battle.
  attack.DelayAttack(monster, 0.1f);
  Manager().GiveUpBattle();
  RunSeconds(0.2);
  // The monster must be a valid target again, or zero damage would prove nothing about the delayed
  // attack.
  ASSERT_TRUE(monster.IsTargetable());
  EXPECT_EQ(DamageTaken(monster), 0);
}

TEST_F(FightersTest, AMonsterStrikesFromItsRangeAndAHitBreaksTheStrikeOff) {
  Hero().AddBuff(Lasting(1, Bad::Stun, 1));
  MonsterObject& archer = Place(9, 0, Enum_MonsterType::StageMonster, 1);
  archer.Stat[StatType::MoveSpeed] = 3;
  const FSMAbility& fsm = *archer.GetAbility<FSMAbility>();
  ASSERT_TRUE(RunUntil(1, [&] { return fsm.CurrentStateEquals(Enum_MonsterStateType::Attack); }));
  EXPECT_NEAR(archer.Position().x - Hero().Position().x, 8, 0.1);

  const float untilBlow = archer.GetAbility<AnimationAbility>()->GetDuration("attack", 3);
  // The hit comes 0.1 s before the blow is due, and the wait after it passes that moment by
  // another 0.1 s.
  RunSeconds(untilBlow - 0.1);
  Hit(archer, 1);
  RunSeconds(0.2);
  EXPECT_EQ(Hero().HealthPercent(), 1);
  ASSERT_TRUE(RunUntil(2, [] { return Hero().HealthPercent() < 1; }));
  EXPECT_FLOAT_EQ(Hero().HealthPercent(), 0.995f);
}

TEST_F(FightersTest, AMissileEndsOnTheHeroHoweverNearHeStands) {
  constexpr int kHexer = 3;
  SetStat(StatType::MoveSpeed, 0);
  SetStat(StatType::AttackRange, 0);
  for (const float distance : {4.0f, 7.5f}) {
    ClearField();
    Hero().ResetHealth();
    MonsterObject& hexer = Place(distance, 0, Enum_MonsterType::StageMonster, kHexer);
    hexer.AddDetectRange(5);
    ASSERT_TRUE(RunUntil(1, [] { return Hero().HealthPercent() < 1; }));
    // RunUntil stops on the frame the health drops, so the bone is read at the moment of impact.
    EXPECT_NEAR(hexer.GetAbility<AnimationAbility>()->BonePosition("shot").x, Hero().Position().x, 0.8f);
  }
}

TEST_F(FightersTest, AKillRaisesDeathBeforeHitAndTheMonsterReturnsToThePoolClean) {
  struct Listener : GameEventListener<MonsterEvent> {
    void OnGameEvent(MonsterEvent event) override { seen.push_back(event.Type); }
    std::vector<Enum_MonsterEventType> seen;
  } listener;
  GameEventManager::AddListener<MonsterEvent>(listener);
  Manager().PauseBattle();
  MonsterObject& monster = Place(30, 0);
  Place(30);
  // This poison has no end, so it would go on ticking after the monster's reuse if the pool did
  // not clear it.
  monster.AddBuff(Lasting(1, Bad::Poison, 5));

  EXPECT_TRUE(Hit(monster, 40));
  EXPECT_FALSE(Hit(monster, 40));
  EXPECT_THAT(listener.seen, testing::ElementsAre(Enum_MonsterEventType::Death, Enum_MonsterEventType::Hit));

  // The body stays for more than 0.5 s after its death animation and is gone 0.2 s later. Getting
  // the same address from Place then proves that the object was reused.
  RunSeconds(monster.GetAbility<AnimationAbility>()->GetDuration("death", 1) + 0.5);
  EXPECT_TRUE(monster.ActiveInHierarchy());
  RunSeconds(0.2);
  ASSERT_EQ(&Place(30, 0), &monster);
  RunSeconds(2);
  EXPECT_EQ(monster.CurrentHealth(), 40);
}

// The opening swing kills an ordinary monster at 9 but not one at 11, which brackets its reach. It
// pushes a mini boss 5 units without hurting it. Rage itself begins between 0.25 and 0.9 s after
// the switch.
TEST_F(FightersTest, RageOpensWithASwingThatKillsAndThrowsBackThenRunsOut) {
  const MonsterObject& near = Place(9);
  const MonsterObject& far = Place(11);
  const MonsterObject& miniBoss = Place(4, kDummyLevel, Enum_MonsterType::StageMiniBossMonster);
  const float miniBossStart = miniBoss.Position().x;
  const float cameraSize = BattleCamera::Instance().CameraSize();
  Raxen().SetGaugeMax();
  Hero().SetRaxenState(true);
  RunSeconds(0.25);
  EXPECT_FALSE(Raxen().IsRaxenMode());

  RunSeconds(0.65);
  EXPECT_TRUE(Raxen().IsRaxenMode());
  EXPECT_TRUE(near.IsDeath());
  EXPECT_TRUE(far.IsAlive());
  EXPECT_EQ(DamageTaken(miniBoss), 0);
  EXPECT_NEAR(miniBoss.Position().x - miniBossStart, 5, 0.01);
  EXPECT_FLOAT_EQ(BattleCamera::Instance().CameraSize(), cameraSize * 1.2f);

  RunSeconds(4);
  EXPECT_GT(DamageTaken(miniBoss), 0);
  EXPECT_EQ(Raxen().CurrentGauge(), 0);
  RunSeconds(1.5);
  EXPECT_FALSE(Raxen().IsRaxenMode());
  EXPECT_FLOAT_EQ(BattleCamera::Instance().CameraSize(), cameraSize);
}

TEST_F(FightersTest, RageThrowsBackEveryGreaterMonsterButOnlyTheLesserOnesFlinch) {
  using Type = Enum_MonsterType;
  // The flag tells whether a plain hit puts the type into its Hit state. A type that does not
  // flinch is still thrown back by the opening swing.
  struct Kind {
    Type type;
    int skeleton;
    bool flinches;
  };
  const Kind kinds[] = {{Type::StageMiniBossMonster, 0, true},
                        {Type::StageBossMonster, 0, false},
                        {Type::PromotionBossMonster, 2, false},
                        {Type::DragonDungeonMonster, 1, false},
                        {Type::TowerDungeonMonster, 4, false}};
  for (const auto& [type, skeleton, flinches] : kinds) {
    SCOPED_TRACE(static_cast<int>(type));
    ClearField();
    Manager().PauseBattle();
    MonsterObject& monster = Place(4, kDummyLevel, type, skeleton);
    Hit(monster, 1, &Hero());
    EXPECT_EQ(monster.GetAbility<FSMAbility>()->CurrentStateEquals(Enum_MonsterStateType::Hit), flinches);

    const float start = monster.Position().x;
    // Read after the plain hit of 1, so that the comparison below covers the opening swing alone.
    const double taken = DamageTaken(monster);
    Raxen().SetGaugeMax();
    Hero().SetRaxenState(true);
    RunSeconds(0.9);
    EXPECT_TRUE(monster.IsAlive());
    EXPECT_EQ(DamageTaken(monster), taken);
    EXPECT_NEAR(monster.Position().x - start, 5, 0.01);
    // He must be out of the rage state before the next round, or it would begin in the middle of
    // this one.
    Hero().SetRaxenState(false);
    ASSERT_TRUE(RunUntil(2, [] { return !HeroIs(HeroState::Raxen); }));
  }
}

TEST_F(FightersTest, RageDoesNotStartAfterASwitchOffOrADeathDuringItsEntry) {
  // The loop does not revive the hero, so the fatal interruption goes last.
  const std::function<void()> kInterruptions[] = {[] { Hero().SetRaxenState(false); }, [] { Hit(Hero(), 1e9); }};
  for (const auto& interrupt : kInterruptions) {
    Raxen().SetGaugeMax();
    Hero().SetRaxenState(true);
    RunSeconds(0.1);
    interrupt();
    EXPECT_FALSE(RunUntil(1, [] { return Raxen().IsRaxenMode(); }));
  }
}

TEST_F(FightersTest, TenBlowsFillTheGaugeAndTheOptionSpendsIt) {
  Place(3, kDummyLevel, Enum_MonsterType::StageBossMonster);
  ASSERT_TRUE(RunUntil(8, [] { return Raxen().IsEnableRaxenMode(); }));
  EXPECT_EQ(DamageTaken(*Monsters()[0]), 200);
  // A full gauge does not start rage by itself; the automatic option has to be on. The 1.2 s
  // allowed afterwards leave room for the entry.
  EXPECT_FALSE(RunUntil(2, [] { return Raxen().IsRaxenMode(); }));
  OptionManager::Instance().ToggleAutoRaxenMode(true);
  EXPECT_TRUE(RunUntil(1.2, [] { return Raxen().IsRaxenMode(); }));
}

}  // namespace

}  // namespace raxen
