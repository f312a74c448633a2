/*
 * Opens toasts and banners together and checks by their rectangles that none covers another or
 * anything the player has to read or press. NoticeBoxes gathers what shows, LookAtNotices compares
 * the rectangles at one moment, and WatchFor repeats that look while the game runs. NoticesTest
 * does this for several screen shapes and languages. The tests after it are about time instead:
 * how long a banner lives, and how soon it shows when a strong hero clears stage after stage.
 */
#include <fmt/core.h>

#include <functional>
#include <optional>
#include <set>

#include "battle/battles/battle_manager.h"
#include "battle/ports/battle_hud_port.h"
#include "engine/platform/time.h"
#include "engine/widgets/widget_query.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gold_growth_data.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/user_data.h"
#include "support/game_test.h"
#include "ui/framework/ui_toasts.h"

namespace raxen {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Each root ends in a slash, so it matches the whole name, and what follows it is the path inside
// the notice.
constexpr std::string_view kToasts[] = {"Toasts/UI_Toast_PlayerPower/", "Toasts/UI_Toast_Message/"};
constexpr std::string_view kBanners[] = {"Banners/UI_ContentUnlock/", "Banners/UI_Toast_StageAlert/",
                                         "Banners/UI_Toast_StageClear/", "Banners/UI_Toast_Levelup/"};

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

struct Box {
  std::string notice;
  Rect rect;
};

/// What each notice shows: the panel or band under its root, which covers the screen.
std::vector<Box> NoticeBoxes() {
  std::vector<Box> boxes;
  for (const VisibleWidget& widget : WidgetQuery::Visible()) {
    // Spans let the two lists, which differ in length, be walked by one loop.
    for (const auto list : {std::span<const std::string_view>(kToasts), std::span<const std::string_view>(kBanners)}) {
      for (const std::string_view root : list) {
        // Takes the direct children of a root. "Toasts/UI_Toast_Message/Panel" counts, as no slash
        // follows the root, while "Toasts/UI_Toast_Message/Panel/Text" has one more and is left
        // out.
        const bool isBox = widget.path.starts_with(root) && widget.path.find('/', root.size()) == std::string::npos;
        if (isBox) boxes.push_back({std::string(root), widget.screenRect});
      }
    }
  }
  return boxes;
}

bool IsBanner(const Box& box) {
  return std::ranges::find(kBanners, std::string_view(box.notice)) != std::end(kBanners);
}

/// Checks that no notice lies on a control or a text of the HUD (unless a screen hides it) or on another notice.
/// Returns the banners that show.
std::set<std::string> LookAtNotices(std::string_view when, bool isHudInFront = true) {
  const std::vector<Box> boxes = NoticeBoxes();
  for (const VisibleWidget& hud : WidgetQuery::Visible()) {
    // A HUD widget matters if it has words or can be pressed; pure decoration may be covered. When
    // a screen hides the HUD, this part is skipped and the notices are compared just with each
    // other.
    if (!isHudInFront || !hud.path.starts_with("Hud/") || (hud.text.empty() && !hud.interactable)) continue;
    for (const Box& box : boxes) {
      EXPECT_FALSE(Overlap(box.rect, hud.screenRect))
          << box.notice << " covers " << hud.path << " \"" << hud.text << "\" " << when;
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Starting at i + 1 compares each pair once and no box with itself.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
          << boxes[i].notice << " covers " << boxes[j].notice << " " << when;
    }
  }
  // Toasts take part in the checks above but are not returned, so callers can compare the result
  // with the banners alone.
  std::set<std::string> banners;
  for (const Box& box : boxes) {
    if (IsBanner(box)) banners.insert(box.notice);
  }
  return banners;
}

/// The toasts and banners, and the HUD that they must leave readable, on a screen of each shape.
struct Shape {
  Vec2 size;
  SystemLanguage language;
};

class NoticesTest : public GameTest, public testing::WithParamInterface<Shape> {
 protected:
  // The base class starts the game with these options, so they have to be set before it is called.
  void SetUp() override {
    options.size = GetParam().size;
    options.language = GetParam().language;
    GameTest::SetUp();
  }
  // The size is put back after the game has ended, for the tests that use the default.
  void TearDown() override {
    GameTest::TearDown();
    Screen::SetSize(Screen::kDefaultSize);
  }

  /// Lets the game run, looking at the notices every half second. Returns the banners that showed together at the
  /// first look.
  std::set<std::string> WatchFor(double seconds, bool isHudInFront = true) {
    std::set<std::string> first;
    // Waits before each look, so a watch of 3 seconds looks six times, at 0.5 to 3 seconds. The
    // time in the message is the one before the wait. Comparing with 0 is exact, as the first pass
    // has added nothing yet.
    for (double time = 0; time < seconds; time += 0.5) {
      finger.Wait(0.5);
      const std::set<std::string> banners = LookAtNotices(fmt::format("at {} s", time), isHudInFront);
      if (time == 0) first = banners;
    }
    return first;
  }

  // Opens both toasts by hand, since they must be up together. The power toast takes the key of
  // its words, so a test can ask for longer ones.
  static void OpenToasts(std::string_view power = "PlayerPower_Growth_Gold") {
    UI_Toast_PlayerPower::Instance().Open(power);
    UI_Toast_Message::Instance().Open("Task complete! Claim your reward.");
  }
};

TEST_P(NoticesTest, EveryNoticeOfAStageClearShowsAtOnceInAPlaceOfItsOwn) {
  // Everything is opened before a single frame runs, which is the most crowded moment there can be
  // with these notices.
  BattleHud().OpenStageClear();
  RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp);
  DataUi().OpenContentUnlock({Enum_ContentType::Summon, Enum_ContentType::GoblinDungeon, Enum_ContentType::Rune});
  BattleHud().StageAlertEnter("Boss Battle");
  OpenToasts();
  // The better-gear toast, whose words the banners leave readable as the HUD's.
  PlayerDataManager::EquipmentData().AddEquipmentList(Enum_EquipmentType::Weapon, {5});
  finger.RunFrames(1);
  ASSERT_TRUE(Finger::Find("UI_Toast_Equipment/Panel"));
  // All four banners must show at the first look. The later looks check that none slides over
  // another while they go.
  EXPECT_THAT(WatchFor(6), UnorderedElementsAreArray(kBanners));
}

TEST_P(NoticesTest, ToastsLeaveTheBossFightAndTheDungeonsReadable) {
  finger.Tap("_bossChallengeButton");
  finger.Wait(1);
  OpenToasts();
  RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp);
  // The boss alert and the level-up banner, and no other, are expected here.
  EXPECT_THAT(WatchFor(3), UnorderedElementsAre(kBanners[1], kBanners[3]));

  for (const Enum_BattleType dungeon : {Enum_BattleType::DragonDungeon, Enum_BattleType::GoblinDungeon}) {
    BattleManager::Instance().BattleInitialize(dungeon, 0, true);
    finger.Wait(1);
    OpenToasts();
    RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp);
    // Which banners show is not asked in the dungeons; the looks themselves fail if a notice
    // covers a bar or a text.
    WatchFor(3);
  }
}

TEST_P(NoticesTest, OverAScreenTheToastsGatherInItsHeader) {
  // One screen to open: the button that leads to it and the widgets in its header that the toasts
  // must leave free.
  struct Header {
    std::string_view button;
    std::vector<std::string_view> marks;
    /// The widest words that the power toast says over the screen.
    std::string_view power = "PlayerPower_Growth_Gold";
  };
  const Header headers[] = {
      {"OnClickCharacterButton",
       {"UI_Player/Close", "UI_Player/UI_Currency", "UI_Player/SelectPopup#0", "UI_Player/SelectPopup#1"},
       "PlayerPower_Growth_AwakenAbility"},
      {"OnClickEquipmentButton",
       {"UI_Equipment/Close", "UI_Equipment/UI_Currency_Slot#0", "UI_Equipment/UI_Currency_Slot#1",
        "UI_Equipment/OnClickCategoryMenu#0", "UI_Equipment/OnClickCategoryMenu#1"},
       "PlayerPower_Equipment"},
      // A header full of keys, over dungeons whose names and words are under their pictures.
      {"OnClickDungeonButton",
       {"UI_Dungeon/Close", "UI_Dungeon/UI_Currency_Slot#0", "UI_Dungeon/UI_Currency_Slot#1",
        "UI_Dungeon/UI_Currency_Slot#2", "UI_Dungeon/UI_Currency_Slot#3", "UI_DungeonPanel/Text#0",
        "UI_DungeonPanel/Text#2", "UI_DungeonPanel/Text#4", "UI_DungeonPanel/Text#6"}},
  };
  // The dungeons are unlocked first, so that their screen can be opened and has its panels filled.
  PlayerDataManager::StageData().HighestStageLevel = 20;
  for (const Enum_ContentType dungeon :
       {Enum_ContentType::GoblinDungeon, Enum_ContentType::EquipmentDungeon, Enum_ContentType::DragonDungeon}) {
    ContentUnlockManager::Instance().TryUnlockContents(dungeon);
  }
  for (const Header& header : headers) {
    finger.Tap(header.button);
    OpenToasts(header.power);
    // The screen lies over the HUD, so the notices may cover the HUD here. What they must spare in
    // the screen itself is checked mark by mark below.
    WatchFor(1, false);
    for (const std::string_view toast : {"UI_Toast_PlayerPower/Panel", "UI_Toast_Message/Panel"}) {
      const auto box = Finger::Find(toast);
      ASSERT_TRUE(box) << toast;
      for (const std::string_view mark : header.marks) {
        // A mark that is not found fails the test, as a renamed widget would otherwise no longer
        // be checked.
        const auto widget = Finger::Find(mark);
        ASSERT_TRUE(widget) << mark;
        EXPECT_FALSE(Overlap(box->screenRect, widget->screenRect)) << toast << " covers " << mark;
      }
    }
    finger.Press(Key::Escape);
    // With the screen closed the HUD is in front again, and the notices must spare it once more.
    WatchFor(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NoticesTest,
    testing::Values(Shape{{1920, 1080}, SystemLanguage::English}, Shape{{2560, 1080}, SystemLanguage::Korean},
                    Shape{{1024, 768}, SystemLanguage::Korean}, Shape{{1920, 1080}, SystemLanguage::Korean}),
    [](const auto& info) {
      // GoogleTest allows letters, digits and underscores in these names and needs each to be
      // unique. The ending keeps 1920x1080 apart from 1920x1080_kr.
      const Shape& shape = info.param;
      return fmt::format("{}x{}{}", shape.size.x, shape.size.y, shape.language == SystemLanguage::Korean ? "_kr" : "");
    });

using BannerTest = GameTest;

TEST_F(BannerTest, OpenedAgainWhileItShowsABannerStartsItsLifeAnew) {
  // A banner, what opens it, and the seconds it stays.
  struct Case {
    std::string_view banner;
    std::function<void()> open;
    double life;
  };
  const Case cases[] = {
      {"UI_Toast_StageAlert", [] { BattleHud().StageAlertEnter("Boss Battle"); }, 3},
      {"UI_Toast_StageClear", [] { BattleHud().OpenStageClear(); }, 3},
      {"UI_Toast_Levelup", [] { RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp); }, 3},
      {"UI_ContentUnlock", [] { DataUi().OpenContentUnlock({Enum_ContentType::Summon}); }, 5},
  };
  for (const Case& each : cases) {
    each.open();
    // For a life of 3 seconds the banner is opened again at 2.5. It must still show 2.9 seconds
    // after that, 5.4 after the first opening, and be gone at 3.1. A life counted from the first
    // opening would fail the first check.
    finger.Wait(each.life - 0.5);
    each.open();
    finger.Wait(each.life - 0.1);
    EXPECT_TRUE(Shows(each.banner)) << each.banner;
    finger.Wait(0.2);
    EXPECT_FALSE(Shows(each.banner)) << each.banner;
  }

  // The alert changes its words from entry to success while it shows. At the last look success is
  // 2.9 seconds old and the entry 5.4, so the change too must have started the three seconds anew.
  BattleHud().StageAlertEnter("Boss Battle");
  finger.Wait(2.5);
  BattleHud().StageAlertSuccess();
  finger.Wait(0.1);
  EXPECT_FALSE(Shows("UI_Toast_StageAlert/_txtEnter"));
  EXPECT_TRUE(Shows("UI_Toast_StageAlert/_txtSuccess"));
  finger.Wait(2.8);
  EXPECT_TRUE(Shows("UI_Toast_StageAlert/_txtSuccess"));
}

/// A strong hero beats stage after stage from 1-5 on, the boss challenged by itself: each clear levels him up, and the
/// next boss's banner meets those of the clear.
class BannersOfAClear : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DebugOptions& debug = DebugOptions::Current();
    debug.Stage = 4;
    debug.MoveStage();
    // Raises attack and health in turn, up to 300 times each, so that the bosses fall quickly.
    for (int i = 0; i < 300; ++i) {
      for (const Enum_UpgradeStat stat : {Enum_UpgradeStat::attackLevel, Enum_UpgradeStat::healthLevel}) {
        PlayerDataManager::GoldGrowthData().TryLevelUp(stat);
      }
    }
    finger.Wait(2);
    // The switch for the automatic challenge is in the boss fight, so the first boss is challenged
    // by hand to reach it.
    finger.Tap("_bossChallengeButton");
    ASSERT_TRUE(finger.WaitUntil([] { return Shows("_toggleAutoChallenge"); }, 5));
    finger.Tap("_toggleAutoChallenge");
  }
};

TEST_F(BannersOfAClear, StageClearAndLevelUpShowAsTheyAreOpened) {
  constexpr double kFrame = 1.0 / 60;
  // A banner gets about 21 frames to appear; one that waits for another to leave would take
  // longer.
  constexpr double kAtOnce = 0.35;
  // The battle opens the stage-clear banner after a second of game time.
  constexpr double kClearDelay = 1;
  // References into the live data, so each frame reads the current level and stage.
  const StageData& stages = PlayerDataManager::StageData();
  const UserData& user = PlayerDataManager::UserData();

  int cleared = stages.HighestStageLevel;
  int level = user.level;
  // An empty value means that nothing is awaited. The level-up is awaited at once, the stage clear
  // in two steps: first the battle's own delay, then the banner.
  std::optional<double> sinceLevel;
  std::optional<double> gameSinceClear;
  std::optional<double> sinceClearOpened;
  int clears = 0;
  int levels = 0;
  // Counts a banner that shows within the time from its opening, and fails one that does not.
  const auto awaitBanner = [&](std::optional<double>& since, std::string_view banner, int& shown,
                               std::string_view what) {
    if (since && Shows(banner)) {
      ++shown;
      since.reset();
    } else if (since) {
      *since += kFrame;
      // A banner that is late fails once, and the wait is then dropped, so the frames after it do
      // not repeat the failure.
      EXPECT_LT(*since, kAtOnce) << "no " << what;
      if (*since >= kAtOnce) since.reset();
    }
  };
  // Ends as soon as three banners of each kind were seen, or after 2400 frames, which are 40
  // seconds.
  for (int frame = 0; frame < 60 * 40 && (clears < 3 || levels < 3); ++frame) {
    finger.RunFrames(1);
    // Compares with the values of the frame before, so a rise starts a wait in the very frame it
    // happens.
    if (user.level > level) sinceLevel = 0;
    if (stages.HighestStageLevel > cleared) gameSinceClear = 0;
    level = user.level;
    cleared = stages.HighestStageLevel;

    awaitBanner(sinceLevel, "UI_Toast_Levelup", levels, fmt::format("level-up banner after level {}", level));

    // The battle's delay runs in game time, so it is summed from Time::Delta, while the wait for
    // the banner counts frames of a fixed length.
    if (gameSinceClear && *gameSinceClear >= kClearDelay) {
      gameSinceClear.reset();
      sinceClearOpened = 0;
    } else if (gameSinceClear) {
      *gameSinceClear += Time::Delta();
    }
    awaitBanner(sinceClearOpened, "UI_Toast_StageClear", clears,
                fmt::format("stage-clear banner after the clear of {}", cleared));
    // Twice a second the places are checked too, as here the notices meet in an order that the
    // battle decides.
    if (frame % 30 == 0) LookAtNotices(fmt::format("at frame {}", frame));
  }
  // Makes sure that enough was seen, since a battle without a clear would raise no failure above.
  EXPECT_GE(clears, 3);
  EXPECT_GE(levels, 3);
}

}  // namespace
}  // namespace raxen
