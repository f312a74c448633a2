/*
 * Checks how buffs merge, first on bare Buff values and then on characters in a running stage.
 * Merging the same id either refreshes or stacks, while different ids add up in the character's
 * stats. The stage tests pause the battle, so the damage and stats they read come from the buffs.
 */
#include "battle/skills/buff_ability.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

using Good = Enum_Good_Status_Effect;
using Bad = Enum_Bad_Status_Effect;

TEST(Buff, MergingKeepsTheLongerTimeAndOnlyTheEffectsHeld) {
  Buff refreshed = Buff(1, 10, false, 1).AddStatusEffect(Good::IncreaseDamage, 20);
  // The refresh brings 6 s, so the 10 s stay. The stronger 30 replaces 20, and the later 5 does
  // not lower it.
  refreshed.RefreshBuff(Buff(1, 6, false, 1).AddStatusEffect(Good::IncreaseDamage, 30).AddStatusEffect(Bad::Stun, 1));
  refreshed.RefreshBuff(Buff(1, 6, false, 1).AddStatusEffect(Good::IncreaseDamage, 5));
  EXPECT_EQ(refreshed.RemainTime, 10);
  EXPECT_EQ(refreshed.GoodEffects[Good::IncreaseDamage], 30);
  EXPECT_EQ(refreshed.BadEffects[Bad::Stun], 0);

  Buff stacked = Buff(1, 1, true, 3).AddStatusEffect(Bad::Poison, 10);
  // With a limit of 3 the last of these adds no poison, 3 * 10 = 30, but it still extends the time
  // to 4 s.
  for (const float seconds : {2, 3, 4}) stacked.StackBuff(Buff(1, seconds, true, 3).AddStatusEffect(Bad::Poison, 10));
  EXPECT_EQ(stacked.RemainTime, 4);
  EXPECT_EQ(stacked.BadEffects[Bad::Poison], 30);
}

using BuffAbilityTest = BattleTest;

TEST_F(BuffAbilityTest, BuffsAddUpSurviveARefreshAndEndWithTheirTime) {
  StartGame();
  Manager().PauseBattle();
  Hero().AddBuff(Buff(1, 1, false, 1).AddStatusEffect(Good::IncreaseDamage, 20));
  Hero().AddBuff(Buff(2, -1, false, 1).AddStatusEffect(Good::IncreaseDamage, 30));
  RefreshEvent::Trigger(Enum_RefreshEventType::Stat);
  // Percentages are summed before they apply: 20 * (1 + 0.2 + 0.3) = 30, not 20 * 1.2 * 1.3 =
  // 31.2.
  EXPECT_DOUBLE_EQ(Hero().Stat[StatType::Damage], 30);
  RunSeconds(1.1);
  EXPECT_DOUBLE_EQ(Hero().Stat[StatType::Damage], 26);
  Hero().RemoveBuff();
  EXPECT_DOUBLE_EQ(Hero().Stat[StatType::Damage], 20);
}

TEST_F(BuffAbilityTest, PoisonTicksOnceASecondUnlessItIsResisted) {
  StartGame();
  Manager().PauseBattle();
  MonsterObject& poisoned = Place(30);
  MonsterObject& immune = Place(30);
  immune.Stat[StatType::DebuffReduce] = 1;
  RunSeconds(0.5);
  for (MonsterObject* monster : {&poisoned, &immune}) {
    monster->AddBuff(Buff(1, 3, false, 1).AddStatusEffect(Bad::Poison, 50));
  }
  EXPECT_EQ(poisoned.GetAbility<BuffAbility>()->DeBuffCount(), 1);
  RunSeconds(5);
  // Three ticks of 50 fit into 3 s. The run goes on to 5 s, so a tick after the end would show.
  EXPECT_EQ(DamageTaken(poisoned), 150);
  EXPECT_EQ(DamageTaken(immune), 0);
}

}  // namespace

}  // namespace raxen
