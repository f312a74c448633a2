/*
 * Plays the hero's skills against placed monsters and compares effects, damage and health with
 * numbers derived from a made-up skill table. The fixture fills that table, starts the game and
 * calls Reset, which the table-driven tests call again for each case because the managers are
 * shared instances whose state would carry over. Active skills go through Cast, passives through
 * Equip and then the moment that triggers them, and set skills through TryEquipSetSkill.
 * AttackRolling fixes the outcome of chance, and RunSeconds moves time on.
 */
#include <cmath>
#include <functional>
#include <map>

#include "battle/skills/buff_ability.h"
#include "battle/skills/player_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "gamedata/progression/skill_data.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

using Good = Enum_Good_Status_Effect;
using Bad = Enum_Bad_Status_Effect;
using GoodEffects = std::map<Good, double>;
using BadEffects = std::map<Bad, double>;

/// The effects up to `last` that a fighter holds, to a thousandth.
template <class Effect>
std::map<Effect, double> EffectsOn(CharacterObject& fighter, Effect last) {
  std::map<Effect, double> held;
  // Walks the enum by number, so its values must run from 0 to `last` without a gap. An effect
  // numbered after `last` goes unseen by the tests that compare whole maps.
  for (int i = 0; i <= static_cast<int>(last); ++i) {
    const double value = fighter.GetAbility<BuffAbility>()->GetStatusEffectValue(static_cast<Effect>(i));
    // Effects at zero are left out, so an empty map means no effect at all, and the rounding lets
    // maps of doubles be compared with ==.
    if (value > 0) held[static_cast<Effect>(i)] = std::round(value * 1000) / 1000;
  }
  return held;
}

/// Every skill has Value 200, SubValue 30, lasts 4 s and cools down for 8. Hits reach two targets, for 40 each.
class SkillEffectsTest : public BattleTest {
 protected:
  // Rows 0 to 13 are attacks with two targets, 14 to 17 are cast by the hero without a target, and
  // 18 to 28 are passive.
  static constexpr int kFirstBlessing = 14;
  static constexpr int kFirstPassive = 18;

  SkillEffectsTest() {
    tables.SpecSkill.resize(29);
    for (int id = 0; SpecSkill & row : tables.SpecSkill) {
      row.fieldID = id++;
      // The values act as percentages. On the hero's Damage of 20, a value of 200 makes a hit of
      // 40 and a subValue of 30 makes a poison of 6 a second. The increaseValue of 50 makes 250 of
      // the 200 at level 2.
      row.value = 200;
      row.increaseValue = 50;
      row.subValue = 30;
      row.time = 4;
      row.cooldown = 8;
      row.targetCount = row.fieldID < kFirstBlessing ? 2 : 0;
      row.isPassive = row.fieldID >= kFirstPassive;
    }
    tables.SpecSkill[21].subValue = 2;
    // Here the value is a time: skill 28 keeps the hero invincible for 2 seconds, whatever the
    // row's time of 4 says.
    tables.SpecSkill[28].value = 2;
    StartGame();
    // Each skill starts at level 1, which ALastingPassiveFollowsItsLevelAndLeavesWithItsSlot
    // raises to 2 for the skills it tries.
    std::ranges::fill(Data().Levels, 1);
    Reset();
  }

  /// An empty field, and a whole hero with no skill, who stands still.
  static void Reset() {
    Data().TryAllUnEquip(true);
    Skills().UnEquipSetSkill();
    Skills().ResetSkillCoolTime();
    ClearField();
    Hero().GetAbility<BuffAbility>()->ClearAllBuff();
    // Has to come after ClearAllBuff, which would remove it. Being a Bad effect, it does not show
    // in Blessings, so a hero with no skill still compares as empty.
    Hero().AddBuff(Buff(99, -1, false, 1).AddStatusEffect(Bad::Binding, 1));
    Hero().OnBattleInit();
  }

  static PlayerSkillManager& Skills() { return PlayerSkillManager::Instance(); }
  static SkillData& Data() { return PlayerDataManager::SkillData(); }
  static void Equip(int id) { Data().TryEquip(id, 0, 0); }
  // ReflectHitDamage is the last good effect looked at, so the effects named in the cases must not
  // be numbered after it.
  static GoodEffects Blessings() { return EffectsOn(Hero(), Good::ReflectHitDamage); }
  static BadEffects Ailments(CharacterObject& monster) { return EffectsOn(monster, Bad::Stun); }
  static void Attack(CharacterObject& monster) { Hero().Strike(monster, {1}); }

  /// An attack whose next roll lands at `fraction` of its range.
  static void AttackRolling(CharacterObject& monster, float fraction) {
    // The script is emptied again after the attack, so that the fixed roll does not reach later
    // ones.
    Random::Script({fraction});
    Skills().OnAttack(monster);
    Random::Script({});
  }

  /// Casts, and runs until the blow has landed.
  void Cast(int id) {
    // A failed ASSERT leaves only this method. The calling test goes on, and its own expectations
    // then fail as well.
    ASSERT_TRUE(Skills().GetSkill(id)->TryUseSkill());
    RunSeconds(1);
  }
};

TEST_F(SkillEffectsTest, EachActiveSkillHasItsEffectAndItEnds) {
  // What a case leaves out is expected to be absent: no ailment, no blessing, full health. Since
  // whole maps are compared, an effect too many fails just like a missing one.
  struct Case {
    int id;
    double damage;  ///< With all of the poison.
    BadEffects ailments = {};
    GoodEffects blessings = {};
    float health = 1;
  };
  const Case cases[] = {
      {0, 40},
      {1, 40 + 4 * 6, {{Bad::Poison, 6}}},
      {2, 40, {{Bad::IncreaseHitDamage, 30}}},
      {3, 40, {{Bad::ReduceDamage, 30}}},
      {4, 40, {{Bad::Silence, 30}}},
      {5, 4 * 40, {{Bad::Poison, 40}}},
      {6, 40, {{Bad::ReduceCriticalChance, 30}, {Bad::ReduceAttackSpeed, 30}}},
      {7, 40 + 4 * 40, {{Bad::Stun, 30}, {Bad::Poison, 40}}},
      {8, 40},
      {9, 40},
      {10, 40, {{Bad::Binding, 30}}},
      {11, 40},
      {12, 40, {{Bad::IncreaseHitDamage, 30}}, {}, 0.7f},
      {13, 40},
      {14, 0, {}, {{Good::IncreaseDamage, 200}}},
      {15, 0, {}, {{Good::IncreaseDamage, 200}}, 0.7f},
      {16, 0, {}, {{Good::ReflectHitDamage, 200}}},
      {17, 0, {}, {{Good::ReduceHitDamage, 200}, {Good::IgnoreDeBuff, 50}}},
  };
  for (const Case& skill : cases) {
    SCOPED_TRACE(skill.id);
    // Clears the field and the cooldowns of the case before, so the monsters below are new for
    // each skill.
    Reset();
    MonsterObject& nearest = Place(12);
    const MonsterObject& second = Place(13);
    const MonsterObject& third = Place(14);

    Cast(skill.id);
    // Looked at one second after the cast, while the effects of 4 seconds still run.
    EXPECT_EQ(Ailments(nearest), skill.ailments);
    EXPECT_EQ(Blessings(), skill.blessings);
    EXPECT_FLOAT_EQ(Hero().HealthPercent(), skill.health);

    // Now 5.5 seconds have passed since the cast, so the poison has dealt its whole sum. Skill 1
    // comes to 40 + 4 * 6 = 64, and skill 5, which has no blow of its own, to 4 * 40 = 160.
    RunSeconds(4.5);
    EXPECT_NEAR(DamageTaken(nearest), skill.damage, 0.01);
    // Skill 4 strikes a single monster although its row allows two targets.
    EXPECT_NEAR(DamageTaken(second), skill.id == 4 ? 0 : skill.damage, 0.01);
    // The third monster stands just behind the second and shows that a targetCount of 2 is kept
    // to.
    EXPECT_EQ(DamageTaken(third), 0);
    EXPECT_TRUE(Ailments(nearest).empty() && Blessings().empty());
  }
}

TEST_F(SkillEffectsTest, BloodLeechHealsWhenItsPoisonEndsUnlessTheFightWasReset) {
  SetStat(StatType::Health, 1000);
  // A pass takes 5 seconds and the cooldown is 8, so the second cast would otherwise be refused.
  PlayerSkillManager::SetZeroCoolTime(true);  // Which lets it be cast twice.
  for (const bool isReset : {false, true}) {
    ClearField();
    Place(12);
    Place(13);
    Hero().ResetHealth();
    Hit(Hero(), 500);
    Cast(5);
    // One second in, nothing has been healed yet: 1000 health less the hit of 500.
    EXPECT_FLOAT_EQ(Hero().HealthPercent(), 0.5f);
    if (isReset) Skills().ResetSkillCoolTime();
    RunSeconds(4);
    // Two monsters with 4 seconds of poison at 40 make 320, so the hero goes from 500 to 820 of
    // 1000. After the reset the healing that was due does not come.
    EXPECT_FLOAT_EQ(Hero().HealthPercent(), isReset ? 0.5f : 0.82f);
  }
}

TEST_F(SkillEffectsTest, AnOrbWhoseTargetIsGoneHitsNobody) {
  MonsterObject& target = Place(12);
  const MonsterObject& next = Place(13);
  // Calls the skill directly, because Cast would run on until the blow has landed, and the target
  // has to die before that.
  ASSERT_TRUE(Skills().GetSkill(4)->TryUseSkill());
  RunSeconds(0.4);
  target.Kill();
  RunSeconds(1);
  // The sum covers both monsters: the orb neither strikes the dead one nor turns to its neighbour.
  EXPECT_EQ(DamageTaken(target) + DamageTaken(next), 0);
}

TEST_F(SkillEffectsTest, EachPassiveSkillAnswersItsOwnMoment) {
  struct Case {
    int id;
    std::function<void()> moment;
    GoodEffects blessings;
  };
  const auto attackFourTimes = [] {
    // The four attacks go to one monster, new to the hero. They are expected to give 400, twice
    // the value of 200, with the subValue of 2 in row 21.
    MonsterObject& monster = Place(30);
    for (int i = 0; i < 4; ++i) Attack(monster);
  };
  const auto bleed = [] { Hit(Hero(), 150); };
  // Skills 18 and 27 are not here, since they raise a stat for as long as they are equipped. The
  // test after this one covers them.
  const Case cases[] = {
      {19,
       [] { AttackRolling(Place(30), 0.305f); },
       {{Good::IncreaseAttackSpeed, 200}, {Good::IncreaseMoveSpeed, 200}}},
      {20, [] { Hero().SetRaxenState(true); }, {{Good::IncreaseCriticalChance, 200}}},
      {21, attackFourTimes, {{Good::IncreaseDamage, 400}}},
      {22, [] { Hero().SetRaxenState(false); }, {{Good::IncreaseAttackSpeed, 200}}},
      {23, bleed, {{Good::IncreaseAttackSpeed, 200}, {Good::IncreaseCriticalDamage, 200}}},
      {24,
       [] { Hero().Strike(Place(30, 0), {40}); },
       {{Good::IncreaseCriticalDamage, 200}, {Good::IncreaseMoveSpeed, 200}}},
      {25, bleed, {{Good::IncreaseDamage, 200}, {Good::IncreaseSkillDamage, 200}}},
      {26, bleed, {{Good::IgnoreDamagePercent, 200}}},
      {28, [] { Hit(Hero(), 1e9); }, {{Good::Invincible, 2}}},
  };
  for (const Case& skill : cases) {
    SCOPED_TRACE(skill.id);
    Reset();
    Equip(skill.id);
    // A roll of 0.315 just misses the chance of 30 that skill 19 needs, while 0.305 in its case
    // just meets it. For the other skills this shows that a plain attack is not their moment.
    AttackRolling(Place(30), 0.315f);
    EXPECT_TRUE(Blessings().empty());
    skill.moment();
    EXPECT_EQ(Blessings(), skill.blessings);
    // Skills 19, 23 and 28 are not ready again straight after their moment, while the others stay
    // enabled.
    EXPECT_EQ(Skills().GetSkill(skill.id)->IsSkillEnable(), skill.id != 19 && skill.id != 23 && skill.id != 28);
  }
}

TEST_F(SkillEffectsTest, ALastingPassiveFollowsItsLevelAndLeavesWithItsSlot) {
  for (const int id : {18, 25, 27}) {
    SCOPED_TRACE(id);
    Reset();
    // Skill 25 works only on a wounded hero, so the wound comes before it is equipped. It makes no
    // difference to 18 and 27.
    Hit(Hero(), 150);
    Equip(id);
    // Damage is 20 without a skill, and 200 percent of that adds 40. At level 2 it is 250 percent,
    // which adds 50 and gives 70.
    EXPECT_EQ(Hero().Stat[StatType::Damage], 60);
    Data().AddSkill(id, 2);
    ASSERT_TRUE(Data().TryLevelUp(id));
    EXPECT_EQ(Hero().Stat[StatType::Damage], 70);
    Data().TryUnEquip(id, 0);
    EXPECT_EQ(Hero().Stat[StatType::Damage], 20);
  }
  // The wound from the last pass is still there. Healing 20 of it lifts the hero out of the range
  // of skill 25, so the bonus goes although the skill stays equipped.
  Equip(25);
  Hero().TakeRecovery(20);
  EXPECT_EQ(Hero().Stat[StatType::Damage], 20);
}

TEST_F(SkillEffectsTest, UndyingSavesTheHeroOncePerCooldown) {
  Place(30);
  Equip(28);
  // Hit tells whether the hero died. The first blow is survived by the skill itself, the one at
  // 1.9 seconds because he is still invincible. At 2.1 seconds that has run out while the cooldown
  // of 8 has not, so he dies.
  EXPECT_FALSE(Hit(Hero(), 1e9));
  RunSeconds(1.9);
  EXPECT_FALSE(Hit(Hero(), 1e9));
  RunSeconds(0.2);
  EXPECT_TRUE(Hit(Hero(), 1e9));
}

TEST_F(SkillEffectsTest, GravewalkerStripsABuffAtMostEveryFiveSeconds) {
  MonsterObject& monster = Place(30);
  // Two buffs with ids of their own, so that each one stripped shows in the count.
  for (const int id : {1, 2}) monster.AddBuff(Buff(id, -1, false, 1).AddStatusEffect(Good::IncreaseDamage, 1));
  const BuffAbility& buffs = *monster.GetAbility<BuffAbility>();
  Skills().TryEquipSetSkill(0);

  // A roll of 0.25 is too high to strip anything, while 0.1 is low enough. Of the two attacks at
  // 0.1 that follow, the second comes too soon and takes nothing.
  AttackRolling(monster, 0.25f);
  EXPECT_EQ(buffs.BuffCount(), 2);
  for (int i = 0; i < 2; ++i) AttackRolling(monster, 0.1f);
  EXPECT_EQ(buffs.BuffCount(), 1);
  RunSeconds(5.1);
  AttackRolling(monster, 0.1f);
  EXPECT_EQ(buffs.BuffCount(), 0);
}

TEST_F(SkillEffectsTest, SunKingGrowsOnlyAgainstOneAttacker) {
  MonsterObject* attackers[] = {&Place(30), &Place(31)};
  Skills().TryEquipSetSkill(1);
  // The two attackers take turns, so no hit follows another from the same one and nothing builds
  // up.
  for (int i = 0; i < 6; ++i) Hit(Hero(), 1, attackers[i % 2]);
  EXPECT_TRUE(Blessings().empty());
  // With the six before them these hits cost 66 health, less than the 150 that the hero survives
  // in other tests. The 50 is where growth stands after sixty hits, not the step of one.
  for (int i = 0; i < 60; ++i) Hit(Hero(), 1, attackers[0]);
  EXPECT_EQ(Blessings(), (GoodEffects{{Good::IncreaseDamage, 50}, {Good::IncreaseCriticalDamage, 50}}));
}

TEST_F(SkillEffectsTest, CinderlordBurnsAtTheTargetAndDragonbaneStacksTenPoisons) {
  MonsterObject& monster = Place(30);
  Skills().TryEquipSetSkill(2);
  AttackRolling(monster, 0.1f);
  // The effect hangs below the skill manager and not below the monster, so its position has to be
  // checked on its own.
  const auto shown = Skills().Object().GetComponentsInChildren<ParticleEffect>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Object().Position().x, monster.Position().x);

  Skills().TryEquipSetSkill(3);
  for (int i = 0; i < 12; ++i) AttackRolling(monster, 0.1f);
  // Each poison is worth 14. Twelve attacks would make 168, but the stack ends at ten, which is
  // 140.
  EXPECT_EQ(Ailments(monster), (BadEffects{{Bad::Poison, 140}}));
}

}  // namespace

}  // namespace raxen
