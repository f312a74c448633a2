/*
 * Plays the tutorial lessons and the story text with a simulated finger, and checks both what
 * shows on the screen and what the player's data holds. A guide test usually calls MoveTo to jump
 * to one lesson, follows the arrow with TapArrowTarget, and finds widgets by a piece of their
 * path. The player's data, the debug options and the screen size are shared by the whole game, so
 * a test that loops over cases ends its lesson or closes its window before the next case. The
 * story tests work on a single TypingText that their fixture builds.
 */
#include <fmt/core.h>
#include <tuple>

#include "engine/widgets/widget_query.h"
#include "framework/inhouse/enum_utils.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/system_value.h"
#include "support/game_test.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/ui_tutorial.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/story/typing_text.h"
#include "ui/story/ui_dialogue.h"

namespace raxen {
namespace {

// Adds the jump to a lesson. Tests that do not call it see the guide as the base fixture starts
// it.
class Guide : public GameTest {
 protected:
  // Names the lesson in the debug options first, since ResetGuide then starts the guide from them.
  // A failed ASSERT leaves this helper but not the test that called it, so the test would go on
  // with the lesson it had before. The half second lets the lesson put up its arrow before a test
  // looks for it.
  void MoveTo(Enum_GuideType type) {
    ASSERT_TRUE(DebugOptions::Current().Apply("Guide", EnumUtils::ToEnumString(type)));
    DebugOptions::Current().ResetGuide();
    finger.Wait(0.5);
  }
};

TEST_F(Guide, OnlyTheTargetAndTheSkipButtonCanBeTouched) {
  SetAmount(Enum_CurrencyType::Gold, 1000);
  MoveTo(Enum_GuideType::Guide_GoldGrowth_Damage);
  // The finger throws when something keeps a button from being touched, so this proves that the
  // lesson blocks the equipment button, while the tap on the next line must go through.
  EXPECT_THROW(finger.Tap("OnClickEquipmentButton"), std::runtime_error);
  finger.Tap("OnClickCharacterButton");
  finger.Wait(0.5);
  ASSERT_TRUE(finger.TapArrowTarget());
  // The expected count comes from the data, so the text is compared with whatever progress the tap
  // has made, and just the goal of 5 is fixed.
  const int level = PlayerDataManager::GuideData().GetProgress();
  EXPECT_THAT(TextOf("_txtDiscription"), testing::EndsWith(" (" + std::to_string(level) + "/5)"));

  // Skipping asks first. The answer "cancel" must leave the lesson running, so the same way is
  // gone twice, with a different answer each time.
  finger.Tap("SkipTutorial");
  finger.Tap("UI_Popup_OK/OnClickCancel");
  EXPECT_TRUE(GuideManager::Instance().IsGuideProgressing());
  finger.Tap("SkipTutorial");
  finger.Tap("UI_Popup_OK/OnClickOk");
  EXPECT_FALSE(GuideManager::Instance().IsGuideProgressing());
  EXPECT_FALSE(Shows("UI_Highlighter"));
  // This button is not a target of the lesson. Since a blocked tap throws, closing the window also
  // shows that touches are free again.
  finger.Tap("UI_Player/Close");
}

TEST_F(Guide, TheArrowLeavesTheWordsOfItsTargetReadable) {
  MoveTo(Enum_GuideType::Guide_Raxen_Auto);
  // The path may match several labels, so the one that reads "Raxen" is picked out by its text.
  const auto words = WidgetQuery::Find("_toggleAutoRaxen/Text");
  const auto name = std::ranges::find(words, "Raxen", &VisibleWidget::text);
  ASSERT_NE(name, words.end());
  // 40 frames are two thirds of a second at 60 a second. Each is checked, because a single look
  // could catch the arrow at a lucky height.
  for (int frame = 0; frame < 40; ++frame) {  // The arrow bobs.
    finger.RunFrames(1);
    const auto arrow = Finger::Find("UI_Tutorial/_pointer");
    ASSERT_TRUE(arrow.has_value());
    EXPECT_TRUE(arrow->screenRect.Intersection(name->screenRect).IsEmpty()) << "frame " << frame;
    // The y axis grows upwards: the lowest edge of the arrow has to be higher than the top edge of
    // the name.
    EXPECT_GT(arrow->screenRect.min.y, name->screenRect.max.y) << "above the switch it points at";
  }
}

TEST_F(Guide, TheBalloonOfAGearButtonLeavesTheButtonAndTheGearReadable) {
  struct Case {
    Enum_GuideType type;
    std::string_view button;
  };
  // A wide 16:9 screen and a narrow 4:3 one, as the balloon has a different amount of room beside
  // the window on each.
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1024, 768}}) {
    Screen::SetSize(screen);
    for (const auto& [type, button] : {Case{Enum_GuideType::Guide_Equipment_GradeUp, "OnClickPromoteAllButton"},
                                       Case{Enum_GuideType::Guide_Equipment_Recommend_tab, "OnClickRecommendButton"}}) {
      MoveTo(type);
      // The first target of these lessons leads into the equipment window, so the widgets below
      // are looked up after this tap and the wait.
      ASSERT_TRUE(finger.TapArrowTarget());
      finger.Wait(0.5);
      const auto kept = {Finger::Find(std::string("UI_Equipment/") + std::string(button)),
                         Finger::Find("UI_Equipment/_scrollView")};
      // The skip button belongs to the lesson too, so it is held to the same rule as the balloon.
      for (const auto& covering : {Finger::Find("UI_TutorialBalloon"), Finger::Find("SkipTutorial")}) {
        ASSERT_TRUE(covering.has_value());
        for (const auto& widget : kept) {
          ASSERT_TRUE(widget.has_value());
          EXPECT_TRUE(covering->screenRect.Intersection(widget->screenRect).IsEmpty())
              << covering->path << " over " << widget->path << " at " << screen.x << "x" << screen.y;
        }
      }
      // The next case opens the window again through its own first tap, so it has to start with
      // the window closed.
      UI_Equipment::Instance().Close();
    }
  }
  // The size outlives the test, so it is put back for the tests that follow.
  Screen::SetSize(Screen::kDefaultSize);
}

// Runs a lesson to its end on a pair of weapons, one meant to be worn and a better one in the bag,
// and compares the levels before and after. The weapon that the case names must have risen, and
// the other must stand exactly where it stood.
TEST_F(Guide, TheGearLessonsSpendNoStoneOnAWeaponThatIsNotWorn) {
  constexpr auto kWeapon = Enum_EquipmentType::Weapon;
  constexpr int kForgeLevel = EquipmentData::kLevelsPerForge;  // At which the next step is the forge.
  // Tells which weapon of the pair the lesson may spend stones on.
  enum Upgraded { kNone, kWorn, kSpare };
  struct Case {
    Enum_GuideType lesson;
    bool isWorn;
    int wornLevel;
    int spareLevel;  // Of a better weapon in the bag, or the best one he owns when nothing is worn.
    bool hasForgeStones;
    Upgraded upgraded;  // None when the lesson waits.
  };
  // In order: the worn weapon stands before the forge and is forged and levelled; the same without
  // forge stones, so nothing moves and the balloon explains it; the forging lesson starts from a
  // worn weapon at level 5 although the spare is ready for the forge; with nothing worn, the spare
  // is the one to upgrade.
  const Case cases[] = {
      {Enum_GuideType::Guide_Equipment_LevelUp, true, kForgeLevel, 5, true, kWorn},
      {Enum_GuideType::Guide_Equipment_LevelUp, true, kForgeLevel, 5, false, kNone},
      {Enum_GuideType::Guide_Equipment_Promotion, true, 5, kForgeLevel, true, kWorn},
      {Enum_GuideType::Guide_Equipment_LevelUp, false, 5, kForgeLevel, true, kSpare},
  };
  EquipmentData& items = PlayerDataManager::EquipmentData();
  EquipmentTypeData& weapons = *items.GetEquipmentDataByType(kWeapon);
  // Each case on weapons of its own, each pair above the one before.
  int worn = -1;
  for (const auto& [lesson, isWorn, wornLevel, spareLevel, hasForgeStones, upgraded] : cases) {
    // Starting from -1, the pairs are 1 and 2, 3 and 4, 5 and 6, 7 and 8. No case meets a weapon
    // that an earlier one has levelled, and the new pair outranks the old ones.
    worn += 2;
    const int spare = worn + 1;
    const std::string name =
        fmt::format("{} at levels {} and {}", EnumUtils::ToEnumString(lesson), wornLevel, spareLevel);
    // Both weapons are brought to their levels straight in the data, before the lesson starts, so
    // that the rises measured later come from the lesson alone.
    for (const auto& [weapon, level] : {std::pair{worn, wornLevel}, std::pair{spare, spareLevel}}) {
      items.AddEquipment(kWeapon, weapon, 1);
      while (weapons.GetLevel(weapon) < level) weapons.LevelUp(weapon);
    }
    // An index of -1 stands for no weapon worn.
    weapons.SetEquippedIndex(isWorn ? worn : -1);
    // Enchant stones are plentiful in every case, so a lesson that stops does so for want of forge
    // stones.
    SetAmount(Enum_CurrencyType::EnchantStone, 1e6);
    SetAmount(Enum_CurrencyType::EquipmentPromotionStone, hasForgeStones ? 1e6 : 0);

    MoveTo(lesson);
    // Follows the arrow until it has no target left to tap. The limit of 20 keeps a lesson that
    // waits for the forge from looping for ever.
    for (int taps = 0; taps < 20 && finger.TapArrowTarget(); ++taps) finger.Wait(0.5);
    EXPECT_EQ(PlayerDataManager::GuideData().IsEnableClear(), upgraded != kNone) << name;
    // One that waits for the forge says so beside the guide's card.
    const std::string forgeWord =
        Localize::GetString(fmt::format("Guide_{}_3", PlayerDataManager::GuideData().CurrentGuideIndex));
    const UI_TutorialBalloon& balloon = *UI_Tutorial::Instance().TutorialBalloon;
    // The words alone would not do, as a hidden balloon can still hold them. The lesson must have
    // a target, the balloon must be active, and the text must be the one about the forge.
    const bool isTold = UI_Tutorial::Instance().ShownTarget() != nullptr && balloon.Object().ActiveInHierarchy() &&
                        balloon.Description() == forgeWord;
    EXPECT_EQ(isTold, upgraded == kNone) << name;
    for (const auto& [weapon, level, isUpgraded] :
         {std::tuple{worn, wornLevel, upgraded == kWorn}, std::tuple{spare, spareLevel, upgraded == kSpare}}) {
      // Comparing the two truth values checks both ways: a rise that is missing fails, and so does
      // one on the wrong weapon.
      EXPECT_EQ(weapons.GetLevel(weapon) > level, isUpgraded) << name << ", weapon " << weapon;
      // A weapon that began at the forge level must be forged to rise at all, and the forging
      // lesson ends in a forge even from level 5. Every other weapon stays at forge level 0.
      const bool isForged = isUpgraded && (level == kForgeLevel || lesson == Enum_GuideType::Guide_Equipment_Promotion);
      EXPECT_EQ(weapons.GetForgedLevel(weapon), isForged ? 1 : 0) << name << ", weapon " << weapon;
    }
    // The lesson is ended and its window closed before the next case. The window is closed only if
    // it is open, since the lesson may have ended without it.
    DebugOptions::Current().CompleteGuide();
    if (UI_Equipment::Instance().Object().ActiveSelf()) UI_Equipment::Instance().Close();
    finger.Wait(0.5);
  }
}

// Goes through the lesson twice, once with free summons left and once with none, and tells from
// the gems which kind was used.
TEST_F(Guide, TheSummonLessonSpendsTheFreeSummonsBeforeAnyGem) {
  constexpr auto kWeapons = Enum_GachaType::WeaponGacha;
  // The stage is raised before the unlock is tried, so that the summon button is there for the
  // lesson to point at.
  PlayerDataManager::StageData().HighestStageLevel = 3;
  ContentUnlockManager::Instance().TryUnlockContents(Enum_ContentType::Summon);
  for (const bool isFreeLeft : {true, false}) {
    GachaData& summons = PlayerDataManager::GachaData();
    // The figure counts the summons already used today: 0 leaves all the free ones, and the full
    // limit leaves none.
    summons.DailyLimit.at(static_cast<int>(kWeapons)) = isFreeLeft ? 0 : SystemValue::GACHA_DAILY_LIMIT;
    SetAmount(Enum_CurrencyType::Gem, 10000);

    MoveTo(Enum_GuideType::Guide_Gacha_Weapon);
    for (int taps = 0; taps < 10 && finger.TapArrowTarget(); ++taps) {
      finger.Wait(0.5);
      // The result popup is closed when it shows, so that the arrow's next target can be reached.
      // Escape is not pressed otherwise, as the same key leaves the screen at the end of the pass.
      if (Shows("UI_Gacha_Popup_Result")) finger.Press(Key::Escape);
    }
    EXPECT_TRUE(PlayerDataManager::GuideData().IsEnableClear()) << isFreeLeft;
    // Any gem spent breaks the equality, so it must hold with free summons left and fail without
    // them.
    EXPECT_EQ(Amount(Enum_CurrencyType::Gem) == 10000, isFreeLeft);
    EXPECT_EQ(summons.GetFreeGachaLeft(kWeapons) > 0, isFreeLeft) << "the free ones are spent first";
    DebugOptions::Current().CompleteGuide();
    finger.Press(Key::Escape);
    finger.Wait(0.5);
  }
}

TEST_F(Guide, TheSummonLessonLeavesTheFreeResultTheTabsAndTheLevelReadable) {
  PlayerDataManager::StageData().HighestStageLevel = 3;
  ContentUnlockManager::Instance().TryUnlockContents(Enum_ContentType::Summon);
  // The same height at three widths, 16:9, 4:3 and 21:9, since the width decides how close the
  // balloon comes to the tabs.
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
    Screen::SetSize(screen);
    // Gives the free summons back on each pass, because the pass before has used some of them.
    std::ranges::fill(PlayerDataManager::GachaData().DailyLimit, 0);
    MoveTo(Enum_GuideType::Guide_Gacha_Weapon);
    ASSERT_TRUE(finger.TapArrowTarget());  // To the summon screen.
    finger.Wait(0.5);
    ASSERT_TRUE(finger.TapArrowTarget());  // The first free summon, whose result stays over the stage.
    finger.Wait(1);
    const auto balloon = Finger::Find("UI_Tutorial/UI_TutorialBalloon");
    const auto arrow = Finger::Find("UI_Tutorial/_pointer");
    ASSERT_TRUE(balloon && arrow) << screen.x;
    // The number after # picks one of several widgets of the same name, counted from 0.
    for (const std::string_view mark :
         {"UI_Gacha/SelectPopup#2", "UI_Gacha/SelectPopup#3", "_txtGachaLevel", "CloseFreeResult"}) {
      const auto widget = Finger::Find(mark);
      ASSERT_TRUE(widget) << mark;
      EXPECT_TRUE(balloon->screenRect.Intersection(widget->screenRect).IsEmpty()) << mark << " at " << screen.x;
      EXPECT_TRUE(arrow->screenRect.Intersection(widget->screenRect).IsEmpty()) << mark << " at " << screen.x;
    }
    DebugOptions::Current().CompleteGuide();
    finger.Press(Key::Escape);
    finger.Wait(0.5);
  }
  Screen::SetSize(Screen::kDefaultSize);
}

// Takes the toast's place before the lesson as the measure, then follows toast and arrow together.
TEST_F(Guide, TheBetterGearToastStandsAsideForTheArrow) {
  PlayerDataManager::StageData().HighestStageLevel = 3;
  ContentUnlockManager::Instance().TryUnlockContents(Enum_ContentType::Summon);
  PlayerDataManager::EquipmentData().AddEquipmentList(Enum_EquipmentType::Ring, {5});
  finger.Wait(1);  // It pops up.
  const auto home = Finger::Find("UI_Toast_Equipment/Panel");
  ASSERT_TRUE(home);
  // The arrow at the summon button, the last of the bottom menu, comes down from where the toast stands.
  MoveTo(Enum_GuideType::Guide_Gacha_Ring);
  for (int frame = 0; frame < 40; ++frame) {  // The arrow bobs.
    finger.RunFrames(1);
    const auto toast = Finger::Find("UI_Toast_Equipment/Panel");
    const auto arrow = Finger::Find("UI_Tutorial/_pointer");
    ASSERT_TRUE(toast && arrow);
    EXPECT_TRUE(toast->screenRect.Intersection(arrow->screenRect).IsEmpty()) << "frame " << frame;
    // The toast may step aside to the left or right but has to keep its height.
    EXPECT_EQ(toast->screenRect.min.y, home->screenRect.min.y);
  }
  finger.Tap("SkipTutorial");
  finger.Tap("UI_Popup_OK/OnClickOk");
  // Two frames are all the toast gets to return, and the rectangle must match exactly.
  finger.RunFrames(2);
  const auto back = Finger::Find("UI_Toast_Equipment/Panel");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->screenRect, home->screenRect) << "back in its place once the lesson is gone";
}

// No gear is added here, so there is nothing better to put on and the task must count as done on
// arrival.
TEST_F(Guide, TheNoticeTaskIsDoneForAPlayerWhoWearsHisBest) {
  MoveTo(Enum_GuideType::Guide_Equipment_Recommend_main);
  EXPECT_EQ(TextOf("UI_Guide/_txtProgress"), "Complete");
}

// The counterpart of the test above: one unworn ring opens the task at 0 of 1, and a single tap on
// the arrow's target finishes it.
TEST_F(Guide, ADroppedItemIsOfferedForTheNoticeTask) {
  PlayerDataManager::EquipmentData().AddEquipment(Enum_EquipmentType::Ring, 3, 1);
  MoveTo(Enum_GuideType::Guide_Equipment_Recommend_main);
  EXPECT_EQ(TextOf("UI_Guide/_txtProgress"), "(0/1)");
  ASSERT_TRUE(finger.TapArrowTarget());
  EXPECT_EQ(TextOf("UI_Guide/_txtProgress"), "Complete");
}

TEST_F(Guide, AfterTheChainThePanelShowsALoopQuestWithAllItsMultiples) {
  // Without a call of MoveTo the fixture's game is already past the last lesson, so the panel
  // shows a repeating quest, with nothing to claim yet.
  EXPECT_EQ(TextOf("UI_Guide/_txtQuestType"), "Repeat");
  EXPECT_FALSE(Shows("OnClickClaim"));

  const SpecQuest& quest = *SpecDataManager::Instance().GetSpecQuest(Enum_QuestType::Loop)->at(0);
  // Two and a half times the need: a quest that asks for 10 stands at 25, which pays two rewards
  // and leaves 5. That rest is too little for a third, so the claim button must go after one tap.
  PlayerDataManager::QuestData().GetProgress(Enum_QuestType::Loop)->at(0) = quest.requireProgress * 5 / 2;
  // The progress was written straight into the data, so the panel has to be told to read it again.
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
  EXPECT_EQ(TextOf("UI_Guide/_txtCount"), std::to_string(2 * quest.rewardCount));
  finger.Tap("OnClickClaim");
  EXPECT_FALSE(Shows("OnClickClaim"));
}

TEST_F(Guide, AHintThatOnlyExplainsGoesOnceReadAndComesBackWithItsTarget) {
  MoveTo(Enum_GuideType::Guide_StageClear);
  EXPECT_TRUE(Shows("_txtDiscription"));
  // The words leave by themselves within this time, while the lesson itself goes on.
  finger.Wait(10);
  EXPECT_FALSE(Shows("_txtDiscription"));
  EXPECT_TRUE(GuideManager::Instance().IsGuideProgressing());

  // Entering the boss fight and giving it up makes the lesson's target vanish and return, which
  // must bring the words back.
  finger.Tap("_bossChallengeButton");
  ASSERT_TRUE(finger.WaitUntil([] { return Shows("UI_BossHealthbar/OnClickExitButton"); }, 10));
  finger.Tap("UI_BossHealthbar/OnClickExitButton");
  finger.Tap("m_OKButton");
  ASSERT_TRUE(finger.WaitUntil([] { return Shows("_bossChallengeButton"); }, 5));
  finger.Wait(0.5);
  EXPECT_TRUE(Shows("_txtDiscription"));
}

class Story : public GameTest {
 protected:
  // The base class starts the game first, since the canvas needs it. Shown reads the Text that
  // sits on the same object as the TypingText.
  void SetUp() override {
    GameTest::SetUp();
    typing = &kit::MakeCanvas("Test", kit::Layer::Tools).Box().Object().AddComponent<TypingText>();
  }
  std::string Shown() const { return typing->GetComponent<Text>()->GetText(); }

  TypingText* typing = nullptr;
};

TEST_F(Story, TypesWholeCharactersEachWithItsOwnColour) {
  // Each list holds every state the label passes through. Korean letters take three bytes each in
  // UTF-8 and must appear whole. Each coloured letter gets a pair of tags of its own, so no step
  // shows an open tag; a tag that is not closed is dropped. A backslash followed by n turns into
  // one line break.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"락센!", {"락", "락센", "락센!"}},
      {"a<color=#ff0000>bc</color>d",
       {"a", "a<color=#ff0000>b</color>", "a<color=#ff0000>b</color><color=#ff0000>c</color>",
        "a<color=#ff0000>b</color><color=#ff0000>c</color>d"}},
      {"<color=#ff0000>a", {"a"}},
      {"a\\nb", {"a", "a\n", "a\nb"}},
  };
  for (const auto& [text, expected] : cases) {
    bool isDone = false;
    typing->StartTyping(
        text, [&] { isDone = true; }, true);
    std::vector<std::string> steps;
    // Notes the label whenever it differs from the last note, and does so before it reports the
    // end, so the final step is not lost.
    const auto watch = [&] {
      if (steps.empty() || steps.back() != Shown()) steps.push_back(Shown());
      return isDone;
    };
    EXPECT_TRUE(finger.WaitUntil(watch, 2));
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(Story, ASkippedTextWaitsForOneMoreTap) {
  // Counting the calls, rather than noting that one came, also catches a finish that is reported
  // twice.
  int finishes = 0;
  typing->StartTyping(
      "A long line", [&] { ++finishes; }, true);
  // The first tap fills in the whole line. Three seconds later nothing may have finished, as the
  // reader decides with the second tap.
  finger.Tap(Screen::Size() / 2);
  EXPECT_EQ(Shown(), "A long line");
  finger.Wait(3);
  EXPECT_EQ(finishes, 0);
  finger.Tap(Screen::Size() / 2);
  EXPECT_EQ(finishes, 1);
}

TEST_F(Story, ADialogueWithNoLinesFinishesWithoutStarting) {
  // Both callbacks write into one string, so it shows which of them ran, how often and in what
  // order.
  std::string calls;
  UI_Dialogue::Instance().StartDialogue(
      "none", [&] { calls += "start"; }, [&] { calls += "finish"; });
  EXPECT_EQ(calls, "finish");
  EXPECT_FALSE(Shows("UI_Dialogue"));
}

}  // namespace
}  // namespace raxen
