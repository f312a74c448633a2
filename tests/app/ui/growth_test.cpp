/*
 * Spends gold, points and runes on the growth screens and checks the levels, the money left and
 * the reports sent to analytics. GrowthTest pauses the battle and puts a Recorder in place of the
 * analytics port, so each test reads through `reports` what its presses sent. GrowthLayoutTest
 * stands apart: it sets a screen size and a language, then measures the rectangles of texts, locks
 * and buttons.
 */
#include <fmt/core.h>

#include "battle/battles/battle_manager.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_query.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class GrowthTest : public GameTest {
 protected:
  struct Report {
    std::string type;
    int id, from, to;
    double amount;
  };

  struct Recorder final : AnalyticsPort {
    void STAT_GROWTH(Text type, int id, int from, int to, double amount) override {
      // The type is copied into a string of its own, so the report stays readable after the call.
      reports.push_back({std::string(type), id, from, to, amount});
    }
    std::vector<Report> reports;
  };

  void SetUp() override {
    GameTest::SetUp();
    BattleManager::Instance().PauseBattle();  // Kills would bring gold.
    // Points into the recorder that the port now holds, so it is good only while that recorder
    // stays wired.
    reports = &Port<AnalyticsPort>::Wire<Recorder>().reports;
  }

  std::vector<Report>* reports = nullptr;
};

TEST_F(GrowthTest, PointsFromALevelGainedBehindTheScreenCanBeSpentAtOnce) {
  SetAmount(Enum_CurrencyType::LevelUpStat, 0);
  UI_Player::Instance().OpenLevelStatGrowth();
  // Gives exactly the experience that the next level asks for, with the screen already open on 0
  // points; the tap must work without opening it again.
  PlayerDataManager::UserData().AddExp(PlayerDataManager::UserData().GetNextLevelExp());
  finger.Tap("_btnLevelup");
  EXPECT_EQ(PlayerDataManager::StatGrowthData().GetLevel(0), 1);
}

TEST_F(GrowthTest, TheGearStripReadsWhatTheGearScreenItOpenedChanged) {
  EquipmentData& equipment = PlayerDataManager::EquipmentData();
  equipment.AddEquipment(Enum_EquipmentType::Weapon, 0, 1);
  equipment.TryEquip(Enum_EquipmentType::Weapon, 0);
  SetAmount(Enum_CurrencyType::EnchantStone, 1e6);
  UI_Player::Instance().OpenGoldGrowth();
  const std::string before = TextOf("UI_Player_BottomInfo_Equipment/_txtPlayerPower");

  finger.Tap("UI_Player_BottomInfo_Equipment/OnClickSlot#0");
  for (int press = 0; press < 3; ++press) finger.Tap("OnClickEnchantButton");
  finger.Press(Key::Escape);
  finger.Wait(0.5);

  const int level = equipment.GetLevel(Enum_EquipmentType::Weapon, 0);
  ASSERT_GT(level, 1);
  EXPECT_EQ(TextOf("UI_Player_BottomInfo_Equipment/_txtEnchanctLevel#0"), Format("Lv.{0}", level));
  const std::string after = TextOf("UI_Player_BottomInfo_Equipment/_txtPlayerPower");
  // The next check alone would also pass if the power had never changed; this one shows that the
  // enchanting moved it.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, DoubleExtension::ToUnitString(PlayerDataManager::PlayerDataContainer().GetPlayerPower()));
}

TEST_F(GrowthTest, EachPressIsReportedOnceAndAHoldStopsWhenTheGoldRunsOut) {
  // A separate set of levels, used to read the prices without touching the player's own.
  GoldGrowthData preview;
  std::vector<double> prices;
  for (int level = 0; level < 4; ++level) {
    preview.attackLevel = level + 1;
    prices.push_back(preview.GetPrice(Enum_UpgradeStat::attackLevel));
  }
  const double threeMore = prices[1] + prices[2] + prices[3];
  // Exactly the price of four levels. The tap takes level 1 to 2, the hold goes from 2 to 5 and
  // spends the rest, and the last tap can buy nothing and must send no report.
  SetAmount(Enum_CurrencyType::Gold, prices[0] + threeMore);
  UI_Player::Instance().OpenGoldGrowth();

  const Vec2 button = finger.Reach("_btnLevelup");
  finger.Tap(button);
  finger.Hold(button, 2);
  finger.Tap(button);
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 0);
  EXPECT_THAT(*reports,
              ElementsAre(FieldsAre("GoldGrowth", 0, 1, 2, prices[0]), FieldsAre("GoldGrowth", 0, 2, 5, threeMore)));
}

TEST_F(GrowthTest, AHoldThatReachesTheLastLevelIsReportedThoughItsButtonGoes) {
  GoldGrowthData& growth = PlayerDataManager::GoldGrowthData();
  while (growth.IsEnableLevelUp(Enum_UpgradeStat::criticalChanceLevel)) ++growth.criticalChanceLevel;
  // The exchange returns the highest level and leaves the player two below it: with a last level
  // of 100, growth starts at 98.
  const int last = std::exchange(growth.criticalChanceLevel, growth.criticalChanceLevel - 2);
  SetAmount(Enum_CurrencyType::Gold, 1e300);
  UI_Player::Instance().OpenGoldGrowth();

  // The hold outlasts the two levels left, so the button disappears under the finger, and the
  // levels gained must still arrive as one report.
  finger.Hold(finger.Reach("_btnLevelup#2"), 1);
  finger.RunFrames(1);
  EXPECT_TRUE(Shows("_onMaxLevel"));
  EXPECT_THAT(*reports, ElementsAre(FieldsAre("GoldGrowth", 2, last - 2, last, testing::Gt(0))));
}

TEST_F(GrowthTest, ALockedRowTakesNoTouches) {
  SetAmount(Enum_CurrencyType::Gold, 1e30);
  UI_Player::Instance().OpenGoldGrowth();
  // Scrolls to the end of the list, so that the last button found below belongs to a row that is
  // still locked.
  finger.Wheel(finger.Reach("_btnLevelup"), -20);
  finger.Wait(1);
  const auto buttons = WidgetQuery::Find("_btnLevelup");
  finger.Hold(buttons.back().screenRect.Center(), 0.5);
  EXPECT_EQ(PlayerDataManager::GoldGrowthData().superCriticalDamageLevel, 1);
}

TEST_F(GrowthTest, TheMaxButtonSpendsThePointsLeftAndAResetReturnsThemAll) {
  const int cost = PlayerDataManager::StatGrowthData().GetCost(0);
  // Pays for four levels: the tap takes the first, the button then offers "+3Lv", and the max
  // button goes from 1 to 4 for three times the cost. The reset must return all four, not just the
  // last purchase.
  SetAmount(Enum_CurrencyType::LevelUpStat, 4 * cost);
  UI_Player::Instance().OpenLevelStatGrowth();
  finger.Tap("_btnLevelup");
  EXPECT_EQ(TextOf("_txtEnableMaxLevel"), "+3Lv");
  finger.Tap("_btnMax");
  EXPECT_FALSE(Shows("_btnMax"));
  EXPECT_THAT(reports->back(), FieldsAre("MasteryGrowth", 0, 1, 4, 3 * cost));
  finger.Tap("ResetStatPoint");
  EXPECT_EQ(Amount(Enum_CurrencyType::LevelUpStat), 4 * cost);
}

TEST_F(GrowthTest, HoldingARuneButtonTriesOnceForEachRune) {
  DebugOptions::Current().Stage = 200;
  DebugOptions::Current().MoveStage();
  for (int rank = 0; rank < 6; ++rank) DebugOptions::Current().Promotion();
  std::vector<Reward> granted;
  // The loop goes by the number of runes held rather than by calls, so the hold starts with 3 of
  // rune 0 however many calls that takes.
  RuneGrowthData& runes = PlayerDataManager::RuneGrowthData();
  while (runes.GetRuneAmount(0) < 3) runes.AddRune(1, granted);
  finger.Wait(6);
  UI_Player::Instance().Open();
  finger.Tap("SelectPopup#4");
  finger.Hold(finger.Reach("_btnLevelup"), 2);
  EXPECT_EQ(runes.GetRuneAmount(0), 0);
  // All three tries belong to one hold and so to one report. The level reached is read from the
  // save instead of being fixed here; only the 3 runes spent are certain.
  EXPECT_THAT(*reports, ElementsAre(FieldsAre("RuneGrowth", 0, 0, runes.GetLevel(0), 3)));
}

/// Whether `inner` lies within `outer`, give or take the rounding of a pixel.
bool Holds(const Rect& outer, const Rect& inner) {
  // With a box that starts at 100, an edge at 99.5 still counts as inside and one at 98.5 does
  // not.
  constexpr float kPixel = 1;
  return inner.min.x >= outer.min.x - kPixel && inner.min.y >= outer.min.y - kPixel &&
         inner.max.x <= outer.max.x + kPixel && inner.max.y <= outer.max.y + kPixel;
}

/// The screen of a new player, whose rows and tabs still have locks, in each language on a screen of each shape.
class GrowthLayoutTest : public GameTest, public testing::WithParamInterface<std::tuple<int, Vec2>> {
 protected:
  // The game takes its size as it is made, before this fixture could set it.
  void SetUp() override {
    Screen::SetSize(std::get<1>(GetParam()));
    GameTest::SetUp();
    Localize::SetLanguage(std::get<0>(GetParam()));
  }
  void TearDown() override {
    GameTest::TearDown();
    // The size outlives the game, so it is put back for the tests that run after this one.
    Screen::SetSize(Screen::kDefaultSize);
  }
};

TEST_P(GrowthLayoutTest, EveryTextStaysInItsBoxAndALockTakesThePlaceOfWhatItLocks) {
  // Pointers to the two methods, so that the same checks run on both tabs.
  for (const auto open : {&UI_Player::OpenGoldGrowth, &UI_Player::OpenLevelStatGrowth}) {
    (UI_Player::Instance().*open)();
    finger.Wait(1);
    std::vector<VisibleWidget> texts;
    for (VisibleWidget& widget : WidgetQuery::Visible()) {
      const auto* text = widget.widget->Object().GetComponent<Text>();
      // Keeps only this screen's own texts, and no empty ones, which have nothing to overflow.
      if (widget.path.starts_with("Screens/UI_Player/") && text != nullptr && !text->GetText().empty()) {
        texts.push_back(std::move(widget));
      }
    }
    for (const VisibleWidget& text : texts) {
      // The box is the parent's rectangle, so a text that fits its own rectangle but sticks out of
      // its parent fails.
      EXPECT_TRUE(Holds(text.widget->Parent()->ScreenRect(), text.screenRect))
          << text.path << " \"" << text.text << '"';
      for (const VisibleWidget& lock : WidgetQuery::Find("UI_Player/_tabLocks")) {
        EXPECT_TRUE(lock.screenRect.Intersection(text.screenRect).IsEmpty())
            << "a tab's lock covers \"" << text.text << '"';
      }
    }
    const auto buttons = WidgetQuery::Find("UI_Player/_btnLevelup");
    const auto locks = WidgetQuery::Find("UI_Player/_txtUnlockCondition");
    // Without a lock in view the loop below would pass without checking anything.
    ASSERT_FALSE(locks.empty());
    for (const VisibleWidget& lock : locks) {
      // A lock is matched to the button of its row by height: its middle must lie between the
      // button's lower and upper edge. With a button from 300 to 380, a lock centred at 340
      // belongs to it and one at 420 does not.
      const float middle = lock.screenRect.Center().y;
      const auto button = std::ranges::find_if(buttons, [&](const VisibleWidget& button) {
        return button.screenRect.min.y <= middle && middle <= button.screenRect.max.y;
      });
      ASSERT_NE(button, buttons.end()) << "no button beside \"" << lock.text << '"';
      EXPECT_TRUE(Holds(button->screenRect, lock.screenRect)) << '"' << lock.text << "\" is not where the price is";
      // The lock's parent must cover the whole button, or a part of the price would stick out
      // beside it.
      EXPECT_TRUE(Holds(lock.widget->Parent()->ScreenRect(), button->screenRect)) << "the price shows beside the lock";
    }
  }
}

// Two languages on three shapes make six cases.
INSTANTIATE_TEST_SUITE_P(Shapes, GrowthLayoutTest,
                         testing::Combine(testing::Values(Localize::kEnglish, Localize::kKorean),
                                          testing::Values(Vec2{1920, 1080}, Vec2{2560, 1080}, Vec2{1024, 768})),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes have to be whole numbers: the first case is named en_1920x1080.
                           const Vec2 size = std::get<1>(info.param);
                           const bool isKorean = std::get<0>(info.param) == Localize::kKorean;
                           return fmt::format("{}_{}x{}", isKorean ? "kr" : "en", size.x, size.y);
                         });

}  // namespace
}  // namespace raxen
