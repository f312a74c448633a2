/*
 * Checks the summon screen against the rules behind it: the chances it shows must fit the items
 * drawn, the reveal must hold back its buttons, and gems must pay for each purchase once. The draw
 * count kept in the save data tells how many purchases went through.
 */
#include <array>
#include <cmath>

#include "engine/widgets/canvas.h"
#include "framework/format.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/summon/summon_kinds.h"
#include "ui/screens/summon/ui_gacha_popup_result.h"

namespace raxen {
namespace {

class SummonTest : public GameTest {
 protected:
  void OpenWithGems(double gems) {
    DebugOptions::Current().Stage = 50;
    DebugOptions::Current().MoveStage();
    finger.Wait(6);
    SetAmount(Enum_CurrencyType::Gem, gems);
    UIManager::Instance().Open(Enum_UIType::Gacha_Weapon);
  }

  static int WeaponDraws() { return PlayerDataManager::GachaData().GetGachaCount(Enum_GachaType::WeaponGacha); }
};

TEST_F(SummonTest, ManyDrawsMatchTheChancesShown) {
  constexpr int kDraws = 20000;
  OpenWithGems(0);
  for (const auto& [type, drawsSoFar] : {std::pair{Enum_GachaType::WeaponGacha, 0},
                                         {Enum_GachaType::AmuletGacha, 5000},
                                         {Enum_GachaType::SkillGacha, 1},
                                         {Enum_GachaType::GauntletGacha, 400}}) {
    // The count so far decides which chances apply, so it is raised before the chances are opened
    // and read.
    PlayerDataManager::GachaData().AddGachaCount(type, drawsSoFar);
    finger.Tap(Format("SelectPopup#{0}", static_cast<int>(type)));
    finger.Tap("OnClickLevelInfoButton");

    std::array<int, 7> drawn{};
    const GachaResult result = GachaManager::Instance().Gacha(type, Enum_CurrencyType::Gem, 1, kDraws);
    for (int index : result.value()) {
      ++drawn.at(static_cast<int>(SpecDataManager::Instance().GetItemGrade(SummonKindOf(type).rewardType, index)));
    }
    for (size_t grade = 0; grade < drawn.size(); ++grade) {
      const double chance = std::stod(TextOf(Format("_txtGachaPercentList#{0}", grade))) / 100;
      // The spread of a binomial count: a chance of 0.5 gives 10000 hits with a deviation of about
      // 71, so 283 either way pass. At a chance of 0 a single hit fails.
      const double deviation = std::sqrt(kDraws * chance * (1 - chance));
      EXPECT_NEAR(drawn[grade], kDraws * chance, 4 * deviation) << Format("{0}, grade {1}", type, grade);
    }
    finger.Tap("UI_Gacha_Popup_Percent/Close");
  }
}

TEST_F(SummonTest, TheRevealRestsOnATopGradeAndItsButtonsWaitForTheEnd) {
  OpenWithGems(1000);
  finger.Tap("_btnSmallGachaButton");
  UI_Gacha_Popup_Result::Instance().ShowGachaResult({0, 4, 0});  // C is the best that the first level gives.
  finger.Wait(2);
  EXPECT_TRUE(Shows("_spotlight"));
  EXPECT_TRUE(Shows("_gachaResultSlots#1"));
  finger.Tap(Canvas::ToScreen({190, -440}));  // Where the repeat button will be.
  // At 3.2 seconds the reveal still rests on the second item, and the early tap has bought
  // nothing. By 3.8 seconds the third item shows and the same tap buys ten more.
  finger.Wait(1.2);
  EXPECT_FALSE(Shows("_gachaResultSlots#2"));
  EXPECT_EQ(WeaponDraws(), 10);

  finger.Wait(0.6);
  EXPECT_TRUE(Shows("_gachaResultSlots#2"));
  finger.Tap(Canvas::ToScreen({190, -440}));
  EXPECT_EQ(WeaponDraws(), 20);
}

TEST_F(SummonTest, RapidTapsBuyOnceAndContinuousSummonsEndWithTheGems) {
  OpenWithGems(799);
  // The point is looked up once, so the later taps land there whatever has opened on top.
  const Vec2 button = finger.Reach("_btnSmallGachaButton");
  for (int tap = 0; tap < 4; ++tap) finger.Tap(button);
  EXPECT_EQ(WeaponDraws(), 10);

  finger.Tap("_toggleContinousGacha");
  // Ten draws cost 200 gems: 799 pays for three rounds, 30 draws in all, and leaves 199, too
  // little for the attempts below.
  finger.Wait(60);
  EXPECT_EQ(WeaponDraws(), 30);

  finger.Tap("_btnReGachaButton");
  finger.Tap("UI_Gacha_Popup_Result/Close");
  finger.Tap("_btnSmallGachaButton");
  EXPECT_FALSE(Shows("UI_Gacha_Popup_Result"));
  EXPECT_EQ(WeaponDraws(), 30);
  EXPECT_EQ(Amount(Enum_CurrencyType::Gem), 199);
}

}  // namespace
}  // namespace raxen
