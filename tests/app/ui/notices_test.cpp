#include <fmt/core.h>

#include <set>

#include "battle/battles/battle_manager.h"
#include "battle/ports/battle_hud_port.h"
#include "engine/widgets/widget_query.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/data_ui_port.h"
#include "support/game_test.h"
#include "ui/framework/ui_toasts.h"

namespace raxen {
namespace {

using testing::ElementsAre;

constexpr std::string_view kToasts[] = {"Toasts/UI_Toast_PlayerPower/", "Toasts/UI_Toast_Message/"};
constexpr std::string_view kBanners[] = {"Toasts/UI_ContentUnlock/", "Banners/UI_Toast_StageAlert/",
                                         "Banners/UI_Toast_StageClear/", "Banners/UI_Toast_Levelup/"};

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

/// The toasts and banners, and the HUD that they must leave readable, on a screen of each shape.
class NoticesTest : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The game takes its options as it is made, before this fixture could set them.
  void SetUp() override {
    Screen::SetSize(GetParam());
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    Screen::SetSize(Screen::kDefaultSize);
  }

  struct Box {
    std::string notice;
    Rect rect;
  };

  /// What each notice shows: the panel or band under its root, which covers the screen.
  static std::vector<Box> NoticeBoxes() {
    std::vector<Box> boxes;
    for (const VisibleWidget& widget : WidgetQuery::Visible()) {
      for (const auto list :
           {std::span<const std::string_view>(kToasts), std::span<const std::string_view>(kBanners)}) {
        for (const std::string_view root : list) {
          const bool isBox = widget.path.starts_with(root) && widget.path.find('/', root.size()) == std::string::npos;
          if (isBox) boxes.push_back({std::string(root), widget.screenRect});
        }
      }
    }
    return boxes;
  }

  static bool IsBanner(const Box& box) {
    return std::ranges::find(kBanners, std::string_view(box.notice)) != std::end(kBanners);
  }

  /// Lets the game run, and at every look checks that no notice lies on a control or a text of the HUD (unless a
  /// screen hides it) or on another notice, and that one banner shows at a time. Returns the banners in the order they
  /// came.
  std::vector<std::string> WatchFor(double seconds, bool isHudInFront = true) {
    std::vector<std::string> banners;
    for (double time = 0; time < seconds; time += 0.5) {
      finger.Wait(0.5);
      const std::vector<Box> boxes = NoticeBoxes();
      for (const VisibleWidget& hud : WidgetQuery::Visible()) {
        if (!isHudInFront || !hud.path.starts_with("Hud/") || (hud.text.empty() && !hud.interactable)) continue;
        for (const Box& box : boxes) {
          EXPECT_FALSE(Overlap(box.rect, hud.screenRect))
              << box.notice << " covers " << hud.path << " \"" << hud.text << "\" at " << time << " s";
        }
      }
      for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect)) << boxes[i].notice << " covers " << boxes[j].notice;
        }
      }
      EXPECT_LE(std::ranges::count_if(boxes, IsBanner), 1) << "at " << time << " s";
      for (const Box& box : boxes) {
        if (IsBanner(box) && (banners.empty() || banners.back() != box.notice)) banners.push_back(box.notice);
      }
    }
    return banners;
  }

  static void OpenToasts() {
    UI_Toast_PlayerPower::Instance().Open("PlayerPower_Growth_Gold");
    UI_Toast_Message::Instance().Open("Task complete! Claim your reward.");
  }
};

TEST_P(NoticesTest, EveryNoticeOfAStageClearHasItsPlaceAndTheBannersTakeTurns) {
  BattleHud().OpenStageClear();
  RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp);
  DataUi().OpenContentUnlock({Enum_ContentType::Summon, Enum_ContentType::GoblinDungeon, Enum_ContentType::Rune});
  BattleHud().StageAlertEnter("Boss Battle");
  OpenToasts();
  EXPECT_THAT(WatchFor(16), ElementsAre(kBanners[2], kBanners[3], kBanners[0], kBanners[1]));
}

TEST_P(NoticesTest, ToastsLeaveTheBossFightAndTheDungeonsReadable) {
  finger.Tap("_bossChallengeButton");
  finger.Wait(1);
  OpenToasts();
  EXPECT_THAT(WatchFor(3), ElementsAre(kBanners[1]));

  for (const Enum_BattleType dungeon : {Enum_BattleType::DragonDungeon, Enum_BattleType::GoblinDungeon}) {
    BattleManager::Instance().BattleInitialize(dungeon, 0, true);
    finger.Wait(1);
    OpenToasts();
    WatchFor(3);
  }
}

TEST_P(NoticesTest, OverAScreenTheToastsGatherInItsHeader) {
  finger.Tap("OnClickCharacterButton");
  OpenToasts();
  WatchFor(1, false);
  const auto power = Finger::Find("UI_Toast_PlayerPower/Panel");
  const auto message = Finger::Find("UI_Toast_Message/Panel");
  ASSERT_TRUE(power && message);
  EXPECT_GT(power->screenRect.min.y, message->screenRect.max.y);
  for (const std::string_view mark :
       {"UI_Player/Close", "UI_Player/UI_Currency", "UI_Player/SelectPopup#0", "UI_Player/SelectPopup#1"}) {
    const auto widget = Finger::Find(mark);
    ASSERT_TRUE(widget) << mark;
    EXPECT_FALSE(Overlap(power->screenRect, widget->screenRect)) << mark;
  }

  finger.Press(Key::Escape);
  WatchFor(1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NoticesTest, testing::Values(Vec2{1920, 1080}, Vec2{2560, 1080}, Vec2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace raxen
