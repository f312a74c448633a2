/*
 * Puts on one equipment set piece by piece and asks in each state whether its skill is at work.
 * SunKingAnswers is the probe: it clears the buffs, reports two hits and looks for the damage
 * bonus, so no answer depends on an earlier one.
 */
#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "battle/skills/buff_ability.h"
#include "battle/skills/player_skill_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"

namespace raxen {
namespace {

class SetSkillTest : public GameTest {
 protected:
  /// The Sun King's skill answers repeated hits from one attacker with more damage.
  static bool SunKingAnswers() {
    BuffAbility& buffs = *BattleManager::Instance().PlayerObject()->GetAbility<BuffAbility>();
    buffs.ClearAllBuff();
    // Null stands for the attacker both times, so the two hits count as coming from the same one.
    for (int hit = 0; hit < 2; ++hit) PlayerSkillManager::Instance().OnHit(nullptr);
    return buffs.GetStatusEffectValue(Enum_Good_Status_Effect::IncreaseDamage) > 0;
  }
};

TEST_F(SetSkillTest, ComesWithTheFourthPieceIsThereInANewSceneAndLeavesWithAPiece) {
  EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const int sunKing = SpecDataManager::Instance().GetSpecEquipmentSet().at(1).typeIndex;
  for (const Enum_EquipmentType kind : kEquipmentTypes) {
    // Asked before each piece goes on, so the skill is shown to be missing right up to the last.
    EXPECT_FALSE(SunKingAnswers());
    // Index 0 comes along so that the ring can be swapped for it at the end.
    equipment.AddEquipmentList(kind, {0, sunKing});
    ASSERT_TRUE(equipment.TryEquip(kind, sunKing));
  }
  EXPECT_TRUE(SunKingAnswers());

  Scenes::Load(kGameScene);
  finger.Wait(1);
  EXPECT_TRUE(SunKingAnswers());

  ASSERT_TRUE(equipment.TryEquip(Enum_EquipmentType::Ring, 0));
  EXPECT_FALSE(SunKingAnswers());
}

}  // namespace
}  // namespace raxen
