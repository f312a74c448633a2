/*
 * Tests casting, cooldowns, automatic use and passive hooks with two plain active skills and one
 * recording passive. The fixture sets the skill table before the game starts, builds the skill
 * objects, hands them to the manager and initialises it, and only then grants and equips skills
 * through the player's data. The tests cast directly or let the manager do so, then read
 * cooldowns, damage or the recorded hooks.
 */
#include "battle/skills/player_skill_manager.h"

#include "battle/skills/buff.h"
#include "battle/skills/player_active_skill.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/option_manager.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

using testing::ElementsAre;

/// Notes the hooks that reach it, and takes the first lethal hit.
struct Listener final : PlayerPassiveSkill {
  void OnEquip() override { heard.push_back("equip"); }
  void OnUnEquip() override { heard.push_back("unequip"); }
  void OnSkillLevelUp() override { heard.push_back("level"); }
  void OnHealthChange() override { heard.push_back("health"); }
  void OnAttack(CharacterObject&) override { heard.push_back("attack"); }
  void OnEnemyKill() override { heard.push_back("kill"); }
  void OnHit(CharacterObject*) override { heard.push_back("hit"); }
  void OnRaxenStart() override { heard.push_back("rage"); }
  void OnRaxenEnd() override { heard.push_back("calm"); }
  // The damage arrives by reference, so setting it to 0 keeps the hero alive through a lethal hit.
  // It records no word of its own.
  void OnDeath(double& damage) override { damage = 0; }

  // Empties the record as it returns it, so a check sees the hooks since the one before.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

/// Skills 0 and 1 are plain hits of 200 % on two targets with a cooldown of 8 s; skill 2 is a Listener.
class PlayerSkillManagerTest : public BattleTest {
 protected:
  PlayerSkillManagerTest() {
    for (SpecSkill& row : tables.SpecSkill) {
      row.value = 200;
      row.increaseValue = 50;
      row.targetCount = 2;
      row.cooldown = 8;
    }
    StartGame();
    ClearField();

    SceneObject& skills = SceneObject::Create("Skills");
    for (int i = 0; i < 2; ++i) {
      auto& skill = skills.CreateChild("Active").AddComponent<PlayerActiveSkill>();
      // The effect preset is borrowed from the game's own skill 0, so it has to be read before
      // SetSkillParents puts these objects in place.
      skill.SkillEffectPreset = Skills().GetActiveSkill(0)->SkillEffectPreset;
    }
    passive = &skills.CreateChild("Passive").AddComponent<Listener>();
    Skills().SetSkillParents(skills, SceneObject::Create("SetSkills"));
    Skills().InitSkill();

    for (int i = 0; i < 3; ++i) Data().AddSkill(i, 1);
    // Skill 2 is owned but left out of the slots, so the passive hears nothing until its test
    // equips it.
    for (int i = 0; i < 2; ++i) Data().TryEquip(i, i, 0);
    // He stands still, so that only skills hit what is out of his reach.
    Hero().AddBuff(Buff(99, -1, false, 1).AddStatusEffect(Enum_Bad_Status_Effect::Binding, 1));
    RunFrames();
  }

  static PlayerSkillManager& Skills() { return PlayerSkillManager::Instance(); }
  static PlayerSkill& Skill(int index) { return *Skills().GetSkill(index); }
  static SkillData& Data() { return PlayerDataManager::SkillData(); }

  Listener* passive = nullptr;
};

TEST_F(PlayerSkillManagerTest, ACastNeedsATargetHitsTheNearestAndHoldsTheHero) {
  const MonsterObject& beyond = Place(21);
  EXPECT_FALSE(Skill(0).TryUseSkill());

  const MonsterObject* monsters[] = {&Place(19), &Place(15), &Place(12)};
  Data().Levels[0] = 3;
  SetStat(StatType::SkillDamage, 0.5);
  SetStat(StatType::CoolDownReduce, 0.25);
  ASSERT_TRUE(Skill(0).TryUseSkill());
  // The cooldown is 8 * (1 - 0.25) = 6 s.
  EXPECT_EQ(Skill(0).RemainSkillCooldownTime(), 6);
  EXPECT_TRUE(Battles().IsSkillCoolingDown(0, false));
  EXPECT_FALSE(Skill(1).TryUseSkill());

  ASSERT_TRUE(RunUntil(1, [] { return !HeroIs(Enum_PlayerStateType::Skill); }));
  EXPECT_EQ(DamageTaken(beyond) + DamageTaken(*monsters[0]), 0);
  // At level 3 the skill deals 200 + 2 * 50 = 300 %, and the stat adds half: 20 * 3 * 1.5 = 90.
  // Its two targets go to the monsters at 12 and 15, so the one at 19 stays unhurt.
  EXPECT_EQ(DamageTaken(*monsters[1]), 90);
  EXPECT_EQ(DamageTaken(*monsters[2]), 90);
  EXPECT_FALSE(Skill(0).TryUseSkill());
  EXPECT_TRUE(RunUntil(6, [] { return Skill(0).IsSkillEnable(); }));
}

TEST_F(PlayerSkillManagerTest, AutomaticCastsGoInSlotOrderWithAPauseAndNotWhileSilenced) {
  OptionManager::Instance().ToggleAutoSkill(true);
  MonsterObject& monster = Place(11);
  RunSeconds(2);
  monster.SetPosition(Hero().Position() + Vec3(9, 0));
  Hero().AddBuff(Buff(1, 1, false, 1).AddStatusEffect(Enum_Bad_Status_Effect::Silence, 1));
  RunSeconds(0.9);
  // Neither two seconds with the monster at 11 nor 0.9 s of silence with it at 9 led to a cast. A
  // manual cast reaches 15, so the automatic one waits for a closer target.
  EXPECT_TRUE(Skill(0).IsSkillEnable());

  ASSERT_TRUE(RunUntil(0.2, [] { return !Skill(0).IsSkillEnable(); }));
  RunSeconds(1.4);
  // Skill 1 is ready as well but holds back for at least 1.4 s after the first cast.
  EXPECT_TRUE(Skill(1).IsSkillEnable());
  RunSeconds(0.2);
  EXPECT_FALSE(Skill(1).IsSkillEnable());
}

TEST_F(PlayerSkillManagerTest, AChallengeCancelsACastEvenOfASkillThatLeftItsSlot) {
  // The pass that unequips goes last, as nothing puts the skill back into its slot. The challenge
  // also clears the cooldown of a skill that is still equipped, but not of one that has left.
  for (const bool staysEquipped : {true, false}) {
    Manager().GiveUpBattle();
    ClearField();
    Place(9);
    ASSERT_TRUE(Skill(0).TryUseSkill());
    if (!staysEquipped) Data().TryUnEquip(0, 0);

    Stage().TryBossChallenge();
    const MonsterObject& bystander = Place(9);
    RunSeconds(0.9);
    EXPECT_EQ(DamageTaken(bystander), 0);
    EXPECT_EQ(Skill(0).IsSkillEnable(), staysEquipped);
  }
}

TEST_F(PlayerSkillManagerTest, APassiveHearsTheFightOnlyWhileItIsEquipped) {
  Data().TryEquip(2, 0, 0);
  RefreshEvent::Trigger(Enum_RefreshEventType::Skill);
  EXPECT_THAT(passive->Take(), ElementsAre("equip", "health"));

  Data().AddSkill(2, 100);
  Data().TryLevelUp(2);
  Hit(Hero(), 10);
  // The passive annuls this hit, and it shows up in the record neither as a hit nor as a change of
  // health.
  EXPECT_FALSE(Hit(Hero(), 1e9));
  Hero().SetRaxenState(true);
  Hero().SetRaxenState(false);
  EXPECT_THAT(passive->Take(), ElementsAre("level", "health", "hit", "rage", "calm"));

  Hero().Strike(Place(30, 0), {40});
  Hero().ResetHealth();
  Data().TryUnEquip(2, 0);
  // Once unequipped, the passive no longer saves the hero, and his death adds nothing to the
  // record.
  EXPECT_TRUE(Hit(Hero(), 1e9));
  EXPECT_THAT(passive->Take(), ElementsAre("attack", "kill", "health", "unequip"));
}

}  // namespace

}  // namespace raxen
