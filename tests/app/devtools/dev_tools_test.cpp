/*
 * Drives the debug options and the skill tool inside a running game and checks what they change.
 * The first tests pass an option's name and a text to DebugOptions::Apply and empty the shared
 * list of errors after each refusal they expect. SkillToolTest opens the tool's scene before each
 * of its tests and leaves the hero idle, and SwingsWithin turns the hero's animation track, frame
 * by frame, into the swings that the tests compare with the presets.
 */
#include "devtools/dev_tools.h"

#include "battle/characters/animation_ability.h"
#include "battle/characters/fsm_ability.h"
#include "battle/presentation/presets.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "battle/skills/weapon_ability.h"
#include "devtools/skill_tool/tool_abilities.h"
#include "devtools/skill_tool/tool_characters.h"
#include "devtools/skill_tool/tool_weapon_manager.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/spec/spec_rows.h"
#include "support/game_test.h"

namespace raxen {
namespace {

using DevToolsTest = GameTest;

TEST_F(DevToolsTest, InputThatIsNoNumberIsRefusedAndLogged) {
  DebugOptions& debug = DebugOptions::Current();
  // Nothing at all, letters, digits with a tail, a word that float parsers accept, and a number
  // beyond the range of a double.
  for (const char* text : {"", "abc", "12x", "nan", "1e999"}) {
    EXPECT_FALSE(debug.Apply("GemAmount", text)) << text;
    // The exchange empties the list as it reads it, so each text answers for exactly one error of
    // its own.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
  }
  EXPECT_EQ(debug.GemAmount, 10000);

  OpenTestScreens();
  finger.Tap("_inputStage");
  finger.Type("seven");
  finger.Tap("OnClickGoButton");
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(DevToolsTest, TheGuideMoveFindsATaskByItsKind) {
  DebugOptions& debug = DebugOptions::Current();
  GuideData& guide = PlayerDataManager::GuideData();
  // A save carried over from another chain may have done tasks ahead; the move leaves none done after the task.
  guide.DoneAhead = {30, 40};
  ASSERT_TRUE(debug.Apply("Guide", "Guide_Skill_Auto"));
  ASSERT_TRUE(debug.Apply("ResetGuide", ""));
  EXPECT_EQ(guide.CurrentGuide()->type, Enum_GuideType::Guide_Skill_Auto);
  EXPECT_THAT(guide.DoneAhead, testing::IsEmpty());
  // This is only the front part of the kind used above, so a partial name must not match.
  EXPECT_FALSE(debug.Apply("Guide", "Guide_Skill"));
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(DevToolsTest, TheZeroCooldownSwitchHoldsAcrossAToolSceneUntilItIsFlippedBack) {
  // Restarts the cooldown and reads its share at once: 1 means the skill is ready again, so a
  // normal cooldown gives false here.
  const auto castLeavesReady = [] {
    PlayerSkill& skill = *PlayerSkillManager::Instance().GetActiveSkill(0);
    skill.ResetCoolDownTimer();
    return skill.RemainCoolTimeNormalized() == 1;
  };
  // Shows that the cooldown works before the switch, or the checks below would prove nothing.
  ASSERT_FALSE(castLeavesReady());
  ASSERT_TRUE(DebugOptions::Current().Apply("ToggleCoolTimeCheat", ""));
  EXPECT_TRUE(castLeavesReady());

  OpenSkillTool();
  ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == "SkillTool"; }, 5));
  ReturnToGame();
  ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 5));
  finger.RunFrames(1);
  EXPECT_TRUE(castLeavesReady());

  ASSERT_TRUE(DebugOptions::Current().Apply("ToggleCoolTimeCheat", ""));
  EXPECT_FALSE(castLeavesReady());
}

/// The skill tool's scene, with its hero standing by.
class SkillToolTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenSkillTool();
    ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == "SkillTool"; }, 5));
    finger.Wait(1);
    hero = World::Find<Tool_PlayerObject>();
    ASSERT_NE(hero, nullptr);
    hero->ChangeStateToIdle();
  }

  bool IsIdle() const { return hero->GetAbility<FSMAbility>()->CurrentStateEquals(Enum_PlayerStateType::Idle); }

  /// The swings that begin within `seconds`, by their animations' names.
  std::vector<std::string> SwingsWithin(double seconds) {
    std::vector<std::string> swings;
    const AnimationTrack* last = nullptr;
    float lastTime = 0;
    // Counts 60 frames to the second, so 2.5 seconds are 150 frames.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const AnimationTrack* track = hero->GetAbility<AnimationAbility>()->AnimationState().Current(0);
      // A different track is a new swing, and so is the same track whose time ran backwards, which
      // is how a restarted animation shows. The old pointer is only compared and never followed,
      // since its track may be gone by then.
      const bool isNew = track != nullptr && (track != last || track->time < lastTime);
      if (isNew && track->animation->name != "idle") swings.push_back(track->animation->name);
      last = track;
      lastTime = track != nullptr ? track->time : 0;
      finger.RunFrames(1);
    }
    return swings;
  }

  Tool_PlayerObject* hero = nullptr;
};

TEST_F(SkillToolTest, ASwingPlaysTheChosenPresetOnceAndARepeatTakesTurnsFromWhereItStopped) {
  const AttackPresetList& presets = hero->GetAbility<WeaponAbility>()->GetNormalAttackPresetList();
  ASSERT_EQ(presets.size(), 3u);
  hero->SetAttackPreset(presets[1]);
  hero->ChangeStateToAttack();
  EXPECT_THAT(SwingsWithin(3), testing::ElementsAre("attack_2"));
  EXPECT_TRUE(IsIdle());

  hero->ChangeContinuousAttackMode(true);
  hero->ChangeStateToAttack();
  const std::vector<std::string> first = SwingsWithin(2.5);
  ASSERT_GE(first.size(), 2u);
  // Ending the repeat lets the swing in progress play out; those that still begin are gathered in
  // `rest`, so that none is missing from the count.
  hero->ChangeContinuousAttackMode(false);
  const std::vector<std::string> rest = SwingsWithin(2);
  ASSERT_TRUE(IsIdle());
  hero->ChangeContinuousAttackMode(true);
  hero->ChangeStateToAttack();
  std::vector<std::string> swings = first;
  swings.insert(swings.end(), rest.begin(), rest.end());
  // Six frames are enough for the first swing after the restart to begin; with none, at() throws
  // and the test fails.
  swings.push_back(SwingsWithin(0.1).at(0));
  // The order must run on across the pause. If four swings came before it, the one after it has
  // index 4 and must be preset 1, not preset 0 again.
  for (size_t i = 0; i < swings.size(); ++i) EXPECT_EQ(swings[i], presets[i % 3]->AnimtaionName) << i;
}

TEST_F(SkillToolTest, TheHandsMakeTheirCombinationWhicheverHoldsWhich) {
  using Weapon = Enum_WeaponType;
  using Combination = Enum_WeaponCombinationType;
  // All nine ordered pairs of the three weapons, so each mixed pair comes twice with the hands
  // swapped and must give the same combination.
  const std::tuple<Weapon, Weapon, Combination> pairs[] = {
      {Weapon::Sword, Weapon::Sword, Combination::Sword_Sword}, {Weapon::Sword, Weapon::Axe, Combination::Sword_Axe},
      {Weapon::Blunt, Weapon::Sword, Combination::Sword_Blunt}, {Weapon::Axe, Weapon::Axe, Combination::Axe_Axe},
      {Weapon::Axe, Weapon::Blunt, Combination::Axe_Blunt},     {Weapon::Blunt, Weapon::Axe, Combination::Axe_Blunt},
      {Weapon::Blunt, Weapon::Blunt, Combination::Blunt_Blunt}, {Weapon::Axe, Weapon::Sword, Combination::Sword_Axe},
      {Weapon::Sword, Weapon::Blunt, Combination::Sword_Blunt},
  };
  Tool_WeaponManager& hands = Tool_WeaponManager::Instance();
  for (const auto& [left, right, combination] : pairs) {
    hands.ChangeWeapon(true, left);
    hands.ChangeWeapon(false, right);
    EXPECT_EQ(hands.GetCurrentCombination(), combination)
        << static_cast<int>(left) << " and " << static_cast<int>(right);
  }
}

}  // namespace
}  // namespace raxen
