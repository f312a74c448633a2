/*
 * Checks what the player sees around a fight: slow motion, blackouts, the camera, the scrolling
 * world, health bars, damage numbers and pooled effects. The tests call the managers and factories
 * directly, let time pass, and read the resulting scale, alpha, position or count. The battle is
 * paused after the start, so fighters do not add effects of their own; the test of the moving
 * world resumes it. Several expectations hold for a given frame or moment, so the waits between
 * the checks are part of what is tested.
 */
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/damage_text.h"
#include "battle/presentation/damage_text_temp.h"
#include "battle/presentation/drop_item.h"
#include "battle/presentation/floating_origin.h"
#include "battle/presentation/healthbar.h"
#include "battle/presentation/hit_vfx.h"
#include "battle/presentation/presets.h"
#include "battle/presentation/slow_manager.h"
#include "battle/presentation/touch_effect.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/widgets/world_canvas.h"
#include "framework/number_text.h"
#include "gamedata/save/option_manager.h"
#include "support/battle_test.h"

namespace raxen {

namespace {

/// A stage that stands still.
class PresentationTest : public BattleTest {
 protected:
  // A second passes after the pause, so tests do not take their first readings right at the start
  // of the stage.
  PresentationTest() {
    StartGame();
    ClearField();
    Manager().PauseBattle();
    RunSeconds(1);
  }
};

TEST_F(PresentationTest, SlowMotionKeepsRealTimeAndIsReplacedWhereItStands) {
  const SlowPreset first{.SlowTime = 5, .SlowValue = 0.1f};
  // The second argument of PlaySlowMotion speeds the preset up. At 2 the delay takes 0.5 s, the
  // slow phase 0.5 s and the recovery 1 s. So the scale is still the first preset's 0.1 at 0.4 s,
  // then 0.5 at 0.9 s, 0.75 halfway through the recovery at 1.5 s, and 1 at 2.1 s.
  const SlowPreset second{.SlowDelay = 1, .SlowTime = 1, .SlowValue = 0.5f, .IsLerpRecovery = true, .RecoveryTime = 2};
  SlowManager::Instance().PlaySlowMotion(first, 1);
  RunSeconds(0.1);
  SlowManager::Instance().PlaySlowMotion(second, 2);
  for (const auto& [seconds, scale] : {std::pair{0.4, 0.1}, {0.5, 0.5}, {0.6, 0.75}, {0.6, 1.0}}) {
    RunSeconds(seconds);
    EXPECT_NEAR(Time::Scale(), scale, 0.02);
  }
  // The loop allows an error of 0.02, but the recovery has to end on exactly 1, or the game would
  // stay slightly slow.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PresentationTest, AReplacedBlackoutLeavesNothingBehind) {
  BlackoutManager& blackouts = BlackoutManager::Instance();
  const BlackoutPreset behind{.FadeInTime = 1, .BlackoutTime = 5};
  const BlackoutPreset front{.BlackoutTime = 0.5f, .BlackoutValue = 1, .IsFront = true};
  blackouts.PlayBlackOut(behind);
  RunSeconds(0.5);
  // Half of the fade in has run, so the first blackout is cut off while its alpha is still rising.
  EXPECT_NEAR(blackouts.BehindBackground->Tint().a, 0.25, 0.02);

  blackouts.PlayBlackOut(front);
  EXPECT_EQ(blackouts.FrontBackground->Tint().a, 1);
  RunSeconds(0.6);
  // The front blackout ends after 0.5 s, while the one behind was meant to hold for 5 s. A sum of
  // 0 shows that neither is left.
  EXPECT_EQ(blackouts.BehindBackground->Tint().a + blackouts.FrontBackground->Tint().a, 0);
}

TEST_F(PresentationTest, TheGroundKeepsItsPlaceAtEveryZoomAndShakesObeyTheOption) {
  BattleCamera& camera = BattleCamera::Instance();
  const auto groundOnScreen = [&] { return camera.Camera().WorldToScreen({0, 0}).y / Screen::Size().y; };
  EXPECT_NEAR(groundOnScreen(), 0.24, 0.005);
  camera.SetSizeMultiply(1.6f);
  camera.StartZoom(0.8f, 0.2f);
  RunSeconds(0.3);
  // Zoom and size multiplier combine as factors, 5.4 * 1.6 * 0.8 = 6.912. The wait of 0.3 s
  // outlasts the zoom's 0.2 s.
  EXPECT_FLOAT_EQ(camera.CameraSize(), 5.4f * 1.6f * 0.8f);
  EXPECT_NEAR(groundOnScreen(), 0.24, 0.005);

  for (const bool shakes : {true, false}) {
    // Without this the shake of the first pass could still be running in the second, where the
    // option is off.
    camera.StopShaking();
    camera.ShakeOnGrowl();
    EXPECT_EQ(camera.GetComponent<CameraShake>()->IsShaking(), shakes);
    OptionManager::Instance().ToggleShakeOption();
  }
}

TEST_F(PresentationTest, TheWorldMovesBackWithoutAnythingMovingOnScreen) {
  Hero().SetPosition({FloatingOrigin::kShiftDistance - 3, 0});
  // The camera has to be at the hero before measuring starts, as its own travel would count as
  // movement in the view.
  BattleCamera::Instance().SnapToTarget();
  const MonsterObject& monster = Place(50);
  const Background& ground = *BackgroundManager::Instance().Object().Find("Layer5")->GetComponent<Background>();
  Manager().ResumeBattle();
  RunFrames();

  const auto monsterInView = [&] { return monster.Position().x - BattleCamera::Instance().Position().x; };
  // The loop ends once the shift has carried the hero back below 100, and the first ASSERT ends
  // the test if he runs past the limit instead. Positions jump on the frame of the shift, so the
  // checks use the monster's place relative to the camera, and the ground has to scroll by as much
  // as the monster slides.
  while (Hero().Position().x > 100) {
    const float monsterBefore = monsterInView();
    const float scrollBefore = ground.Scroll();
    RunFrames();
    ASSERT_LT(Hero().Position().x, FloatingOrigin::kShiftDistance + 1);
    ASSERT_NEAR(monsterInView(), monsterBefore, 0.2);
    ASSERT_NEAR(ground.Scroll() - scrollBefore, monsterBefore - monsterInView(), 0.01);
  }
}

TEST_F(PresentationTest, TheBarsBackgroundWaitsOutABurstOfHits) {
  MonsterObject& monster = Place(9, 0);
  RunSeconds(0.5);
  const Healthbar& bar = *HealthbarFactory::Instance().Show(monster)->GetComponent<Healthbar>();
  RunSeconds(0.5);
  // Together the hits take 16 of 40 health, which leaves 0.6. They land 4 frames apart, and the
  // background still stands at 1 another 4 frames after the second. It then passes 0.8, halfway
  // down, 8 frames later and arrives after 8 more.
  for (const double damage : {12, 4}) {
    Hit(monster, damage);
    RunFrames(4);
  }
  EXPECT_FLOAT_EQ(bar.ForegroundValue(), 0.6f);
  EXPECT_EQ(bar.BackgroundValue(), 1);
  RunFrames(8);
  EXPECT_NEAR(bar.BackgroundValue(), 0.8, 0.05);
  RunFrames(8);
  EXPECT_FLOAT_EQ(bar.BackgroundValue(), 0.6f);

  Hit(monster, 40);
  RunFrames();
  EXPECT_FALSE(bar.ActiveInHierarchy());
}

TEST_F(PresentationTest, EveryBlowShowsItsOwnNumberInItsStyleApartFromTheOthers) {
  using enum Enum_DamageType;
  DamageTextFactory& factory = DamageTextFactory::Instance();
  struct Blow {
    std::string text;
    std::string_view animation;
  };
  // What each shown number reads and plays, from the earliest.
  const auto shown = [&] {
    std::vector<DamageText*> numbers = factory.Object().GetComponentsInChildren<DamageText>();
    std::ranges::sort(numbers, {}, &DamageText::Order);
    std::vector<Blow> blows;
    for (const DamageText* number : numbers) {
      blows.push_back({number->Object().GetComponentInChildren<WorldText>()->GetText(), number->AnimationName()});
    }
    return blows;
  };
  const auto expectApart = [&](std::string_view when) {
    const std::vector<DamageText*> numbers = factory.Object().GetComponentsInChildren<DamageText>();
    for (size_t i = 0; i < numbers.size(); ++i) {
      for (size_t j = i + 1; j < numbers.size(); ++j) {
        EXPECT_TRUE(numbers[i]->Footprint().Intersection(numbers[j]->Footprint()).IsEmpty()) << when;
      }
    }
  };
  // The numbers shown are those of the latest blows, each as it was dealt: the oldest went first.
  const auto expectLatest = [&](const std::vector<Blow>& dealt) {
    const std::vector<Blow> numbers = shown();
    ASSERT_FALSE(numbers.empty());
    ASSERT_LE(numbers.size(), dealt.size());
    // If 12 blows were dealt and 9 numbers remain, the first one must match blow 3. The ASSERT
    // above keeps this unsigned subtraction from wrapping.
    const size_t first = dealt.size() - numbers.size();
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_EQ(numbers[i].text, dealt[first + i].text) << "blow " << first + i;
      EXPECT_EQ(numbers[i].animation, dealt[first + i].animation) << "blow " << first + i;
    }
  };

  // Blows of every kind on one monster, three in a frame, and the next three a few frames later.
  const std::pair<Enum_DamageType, std::string_view> kinds[] = {
      {Normal, "NormalDamageTextAnim"},
      {Critical, "CriticalDamageTextAnim"},
      {SuperCritical, "SuperCriticalDamageTextAnim"},
      {RaxenNormal, "RaxenNormalDamageTextAnim"},
      {Poison, "PoisonDamageTextAnim"},
      {RaxenCritical, "CriticalDamageTextAnim"},
  };
  std::vector<Blow> dealt;
  for (int blow = 0; blow < 12; ++blow) {
    const auto [kind, animation] = kinds[blow % 6];
    const double damage = 1000 + blow;
    factory.Show({4, 1.5f}, damage, kind);
    dealt.push_back({DoubleExtension::ToDamageString(damage), animation});
    // Checked before a frame runs, so Show itself has to make room and place the new number.
    expectLatest(dealt);
    expectApart("as they land");
    if (blow % 3 == 2) RunFrames(4);
  }
  // Some numbers must have been pushed out, or the rule that the oldest goes first would not have
  // been tried.
  EXPECT_LT(shown().size(), dealt.size()) << "the column had room for every blow";
  for (int look = 0; look < 10; ++look) {
    RunFrames(6);
    expectApart("while they rise");
  }
  RunSeconds(1);
  ASSERT_THAT(shown(), testing::IsEmpty());

  // Blows that reach the hero at once.
  dealt.clear();
  for (const double damage : {10, 20, 30, 40}) {
    factory.Show(Hero().Position(), 3, 1.5f, damage, PlayerHit);
    dealt.push_back({DoubleExtension::ToDamageString(damage), "CharacterDamageTextAnim"});
    expectLatest(dealt);
  }
  RunFrames();
  expectApart("on the hero");
  // A single number would pass the check for overlaps without proving anything.
  EXPECT_GT(shown().size(), 1);
}

TEST_F(PresentationTest, EverythingShownReturnsToItsPool) {
  auto& trial = Spawn<DamageTextTempFactory>();
  for (int type = 0; type <= static_cast<int>(Enum_DamageType::Random); ++type) {
    // Apart, as a place holds only so many numbers.
    DamageTextFactory::Instance().Show({6.0f * static_cast<float>(type), 0}, 2e6, static_cast<Enum_DamageType>(type));
    HitVFXFactory::Instance().Show({}, static_cast<Enum_DamageType>(type));
    trial.Show({}, 1, 2e6, static_cast<Enum_DamageType>(type));
  }
  DropItemFactory::Instance().Drop({6, 0});
  Input::Post({InputEvent::Type::PointerDown});
  RunFrames(2);

  const auto shown = [&] {
    return std::vector{DamageTextFactory::Instance().GetActiveObjectCount(),
                       HitVFXFactory::Instance().GetActiveObjectCount(), trial.GetActiveObjectCount(),
                       DropItemFactory::Instance().GetActiveObjectCount(),
                       TouchEffectFactory::Instance().GetActiveObjectCount()};
  };
  // The three damage factories get the same calls, yet their counts are 8, 6 and 7, so a type
  // shown by one may be passed over by another.
  EXPECT_THAT(shown(), testing::ElementsAre(8, 6, 7, 1, 1));
  RunSeconds(3.5);
  EXPECT_THAT(shown(), testing::Each(0));
}

TEST_F(PresentationTest, EveryShippedBackgroundLoadsAndHasAGroundThatReachesDown) {
  // The names are listed by hand, so a new background is checked once it is added here. Its ground
  // must be the last layer.
  for (const char* name : {"stage_0", "stage_1", "stage_2", "stage_3", "stage_4", "dungeon_0", "dungeon_1", "dungeon_2",
                           "dungeon_3", "dungeon_4", "promotion"}) {
    const BackgroundSet set = BackgroundSet::Load(name);
    EXPECT_FALSE(set.sky.empty()) << name;
    EXPECT_TRUE(set.layers.back().fillBelow && set.layers.back().speed == 1) << name;
  }
}

}  // namespace

}  // namespace raxen
