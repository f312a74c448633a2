/*
 * Works the equipment screen by touch and compares what it shows with the saved equipment. Select
 * prepares a case: it pauses the battle, hands out copies and stones, then opens the screen on one
 * weapon, so the taps that follow act on known amounts.
 */
#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "engine/widgets/widget_query.h"
#include "gamedata/save/all_parts.h"
#include "support/game_test.h"
#include "ui/screens/equipment/ui_equipment.h"

namespace raxen {
namespace {

constexpr Enum_EquipmentType kWeapon = Enum_EquipmentType::Weapon;

class EquipmentScreenTest : public GameTest {
 protected:
  static EquipmentData& Equipment() { return PlayerDataManager::EquipmentData(); }

  void Select(int index, int copies, double enchantStones, double forgeStones) {
    BattleManager::Instance().PauseBattle();  // Kills would bring stones and items.
    Equipment().AddEquipment(kWeapon, index, copies);
    SetAmount(Enum_CurrencyType::EnchantStone, enchantStones);
    SetAmount(Enum_CurrencyType::EquipmentPromotionStone, forgeStones);
    UI_Equipment::Instance().Open();
    UI_Equipment::Instance().SelectTargetSlot(kWeapon, index);
  }
};

TEST_F(EquipmentScreenTest, AHeldButtonStopsAtAForgeItCannotPayAndAtTheLastLevel) {
  Select(0, 1, 1e6, 0);
  // There are plenty of enchant stones but no forge stones, so the hold has to stop at level 10,
  // where the button changes to a forge.
  finger.Hold(finger.Reach("_btnUpgrade"), 3);
  EXPECT_EQ(TextOf("_equipmentSlot/_txtLevel"), "Lv.10");
  EXPECT_EQ(TextOf("_txtUpgrade"), "Forge");
  // Read before the forge is paid for, to check that the forge gives just the value it announced.
  const std::string promised = TextOf("_txtMainStatNext");
  // Adds no further copy; the call is there to bring the forge stones.
  Select(0, 0, 1e6, 1e6);
  finger.Tap("_btnUpgrade");
  EXPECT_EQ(TextOf("_txtMainStatCurrent"), promised);

  finger.Hold(finger.Reach("_btnUpgrade"), 12);
  EXPECT_EQ(Equipment().GetLevel(kWeapon, 0), 100);
  EXPECT_EQ(Equipment().GetForgedLevel(kWeapon, 0), 10);
  EXPECT_EQ(TextOf("_equipmentSlot/_txtLevel"), "Lv.Max");
  EXPECT_EQ(TextOf("_txtMainStatNext"), "MAX");
}

TEST_F(EquipmentScreenTest, WhatIsNotOwnedOrHasNothingToBecomeRefusesEveryTap) {
  // The stones would pay for an upgrade, so it is the missing copy alone that makes the taps fail.
  Select(5, 0, 1000, 1000);
  finger.Tap("_btnIsEquipped");
  finger.Hold(finger.Reach("_btnUpgrade"), 1);
  EXPECT_EQ(Equipment().GetEquippedIndex(kWeapon), -1);
  EXPECT_EQ(Equipment().GetLevel(kWeapon, 5), 0);
  EXPECT_EQ(Amount(Enum_CurrencyType::EnchantStone), 1000);

  // Item 27 has nothing to become and keeps its 12 copies. Item 3 turns 10 of its 12 into two of
  // item 4, five for each, and the third tap finds only 2 left and must do nothing.
  for (const auto& [index, copiesLeft] : {std::pair{27, 12}, {3, 2}}) {
    Select(index, 12, 0, 0);
    finger.Tap("OnClickPromotionCategoryButton");
    for (int tap = 0; tap < 3; ++tap) finger.Tap("_btnGradeUp");
    EXPECT_EQ(Equipment().GetCount(kWeapon, index), copiesLeft);
  }
  EXPECT_EQ(Equipment().GetCount(kWeapon, 4), 2);
}

TEST_F(EquipmentScreenTest, TheListOpensOnAWholeRowWhereverItsBestItemIs) {
  BattleManager::Instance().PauseBattle();
  // Nothing owned puts the list at its end; a best item in the middle centres it.
  for (const int best : {-1, 12, 27}) {
    if (best >= 0) Equipment().AddEquipment(kWeapon, best, 1);
    UI_Equipment::Instance().Open();
    finger.LetSettle("UI_Equipment/OnClickSlot");
    const std::vector<VisibleWidget> slots = WidgetQuery::Find("UI_Equipment/OnClickSlot");
    ASSERT_FALSE(slots.empty());
    float whole = 0;
    // A slot cut off by the list's edge shows a lower rectangle, so the tallest gives the height
    // of a whole one.
    for (const VisibleWidget& slot : slots) whole = std::max(whole, slot.screenRect.Height());
    // The topmost slot in view, as y grows upwards; if it is lower than a whole slot, the list
    // opened in the middle of a row.
    const auto top = std::ranges::max(slots, {}, [](const VisibleWidget& slot) { return slot.screenRect.max.y; });
    EXPECT_NEAR(top.screenRect.Height(), whole, 0.5f) << "with the best item at " << best;
    UI_Equipment::Instance().Close();
  }
}

}  // namespace
}  // namespace raxen
