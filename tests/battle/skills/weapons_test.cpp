/*
 * Checks how weapons add to the stats, how their options are rerolled, and how a container plays
 * its slash effects by index. The first test changes the shared WeaponManager, while the second
 * builds a container with two child effects of its own.
 */
#include "battle/skills/weapon_containers.h"
#include "battle/skills/weapon_manager.h"
#include "engine/particles/particle_effect.h"
#include "support/engine_test.h"

namespace raxen {

namespace {

using WeaponsTest = EngineTest;

TEST_F(WeaponsTest, TheEquippedWeaponCountsTwiceAndLockedOptionsStayAtAPrice) {
  WeaponManager& manager = WeaponManager::Instance();
  const double withFirst = manager.Stat()[Enum_StatType::Damage];
  Weapon& first = manager.List().at(0);
  Weapon& second = manager.List().at(1);
  // An owned weapon counts once and the equipped one a second time. Changing over therefore takes
  // away one share of the first and adds one of the second, and the Speed field is what goes into
  // Damage.
  manager.TryEquip(second);
  EXPECT_FALSE(first.IsEquipped());
  EXPECT_EQ(manager.Stat()[Enum_StatType::Damage], withFirst - first.WeaponData.Speed + second.WeaponData.Speed);

  // A weapon apart from the manager's list, with three equal options, so that any option that
  // changes stands out.
  Weapon weapon(first.WeaponData, std::vector<WeaponOption>(3, {.StatType = Enum_StatType::Health}));
  weapon.ToggleLockOption(1);
  // The price is asked with one of the three options locked.
  EXPECT_EQ(weapon.GetRerollPrice(), 4);
  weapon.RerollOptions();
  EXPECT_EQ(weapon.Options()[0].Grade, Enum_WeaponOptionGrade::A);
  // The locked option keeps its stat, while the first one was free to be drawn anew.
  EXPECT_EQ(weapon.Options()[1].StatType, Enum_StatType::Health);
}

TEST_F(WeaponsTest, OneSlashPlaysAtATime) {
  auto& container = Spawn<SlashVFXContainer>(Enum_WeaponCombinationType::Sword_Axe);
  auto& first = container.Object().CreateChild("First").AddComponent<ParticleEffect>("slash_1");
  auto& second = container.Object().CreateChild("Second").AddComponent<ParticleEffect>("slash_2");
  // The children are in place before the first frame runs, and the container then counts two of
  // them.
  RunFrames();
  container.PlaySlashVFX(0, 2);
  container.PlaySlashVFX(1, 2);
  // Index 2 is past the end of a list of two. The call reports that and leaves the second effect
  // playing, whereas index 1 before it stopped the first.
  container.PlaySlashVFX(2, 2);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(second.Speed(), 2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("Order:2, ListCount:2")));
}

}  // namespace

}  // namespace raxen
