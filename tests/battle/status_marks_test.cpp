/*
 * Stuns a monster for half a second and checks that the matching mark below its object is shown
 * for that time, above its head, while the mark of an ailment it lacks stays hidden.
 */
#include "battle/skills/buff_ability.h"
#include "support/battle_test.h"

namespace raxen {
namespace {

using StatusMarksTest = BattleTest;

TEST_F(StatusMarksTest, AMarkShowsForAsLongAsItsAilmentLasts) {
  StartGame();
  MonsterObject& monster = Place(8);
  monster.GetAbility<BuffAbility>()->AddBuff(Buff(1, 0.5f, false, 1).AddStatusEffect(Enum_Bad_Status_Effect::Stun, 1));
  RunFrames(2);
  const SceneObject& stars = *monster.Object().Find("buff_stun");
  EXPECT_TRUE(stars.ActiveSelf());
  EXPECT_GT(stars.Position().y, monster.Position().y + 1);
  EXPECT_FALSE(monster.Object().Find("buff_poison")->ActiveSelf());
  // Past the 0.5 seconds of the buff, so the mark must have gone.
  RunSeconds(0.6);
  EXPECT_FALSE(stars.ActiveSelf());
}

}  // namespace
}  // namespace raxen
