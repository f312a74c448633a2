/*
 * Builds the widget trees of the growth hub and its two bottom strips. Each Layout hands its
 * members to the kit through FIELD and the kit fills them in, so a Refresh can write to them only
 * after the layout has run. The hub puts five pages in one box and two strips in another, and
 * switches between them later. Creation order carries meaning: a tab's place gives the index it
 * passes to SelectPopup.
 */
#include "engine/core/numeric.h"
#include "engine/widgets/skeleton_image.h"
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/growth/ui_player_bottom_info.h"
#include "ui/screens/growth/ui_player_gold_growth.h"
#include "ui/screens/growth/ui_player_level_stat_growth.h"
#include "ui/screens/growth/ui_player_promotion.h"
#include "ui/screens/growth/ui_player_promotion_dice.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"
#include "ui/screens/growth/ui_player_rune.h"

namespace raxen {

using kit::Type;

template <class Panel>
static Panel& AddPanel(kit::Node pages) {
  // Part returns the node of the new panel, so the component is fetched from its object to give
  // the caller the panel itself.
  return *pages.Part<Panel>().Object().template GetComponent<Panel>();
}

void UI_Player::Layout(kit::Node root) {
  auto screen = root.Screen("UIGrowth", HANDLER(Close));
  // Tab panels reach this bar through the hub when they open, to set the currencies it shows.
  screen.Corner().Part(FIELD(UICurrency));
  auto middle = screen.Row().Grow();

  auto hero = middle.Panel(kit::Shape::Well).Width(480).AsColumn(0).Padding(kit::kWideGap);
  hero.Text(Type::Title, FIELD(_txtPlayerLevel));
  hero.Text(Type::Heading, FIELD(_txtPlayerRank));
  auto stage = hero.Box().Grow();
  // Behind the figure wherever a tall screen puts it.
  stage.Panel(kit::Shape::Glow, kit::kEmber.WithAlpha(0.45f)).Sized(460).At(anchor::kBottom, 0, -20);
  stage.Panel(kit::Shape::Disc, kit::kInk.WithAlpha(0.6f)).Sized(260, 40).At(anchor::kBottom, 0, 22);
  stage.Figure(FIELD(_skeletonGraphic)).Sized(200, 320).At(anchor::kBottom, -20, 40);
  hero.Secondary({}, "UIGrowth_Stats", HANDLER(OpenStatPopup));

  auto right = middle.Column().Grow();
  auto tabs = right.Row(kit::kTightGap);
  const auto addTab = [&](std::string_view key) {
    // Read before Tab adds the new toggle, so it is the new tab's own index: 0 on the first call,
    // 2 on the third, which is kPromotionTab.
    const int index = CountOf(_toggles);
    // The label gives way to the lock of a tab that is not open yet.
    auto tab = tabs.Tab(FIELD(_toggles), "", HANDLER(SelectPopup, index)).Grow();
    tab.Icon("kit/lock", 32).Bind(FIELD(_tabLocks));
    tab.Label(Type::Number, key);
    return tab;
  };
  // These calls must stay in the order of the Tab enum; if two were swapped, a tap would pass the
  // other tab's number.
  addTab("UIGrowth_Gold");
  addTab("UIGrowth_Mastery").RedDot(FIELD(_alarmStat));
  addTab("UIGrowth_Awakening").RedDot(FIELD(_alarmPromo));
  addTab("UIGrowth_Awakening_Ability");
  addTab("UIGrowth_Rune").RedDot(FIELD(_alarmRune));

  auto pages = right.Box().Grow();
  _panelGoldGrowth = &AddPanel<UI_Player_GoldGrowth>(pages);
  _panelLevelStatGrowth = &AddPanel<UI_Player_LevelStatGrowth>(pages);
  _panelPromotion = &AddPanel<UI_Player_Promotion>(pages);
  _panelPromotionDice = &AddPanel<UI_Player_PromotionDice>(pages);
  _panelRune = &AddPanel<UI_Player_Rune>(pages);

  // Both strips share the space of this panel, and an opening tab chooses which of them it needs.
  auto strips = screen.Panel(kit::Shape::Well).Height(156);
  strips.Part(FIELD(BottomInfoEquipment));
  strips.Part(FIELD(BottomInfoPromotion));

  // Added to the root after the rest of the screen, so that it can lie over the whole hub.
  root.Part(FIELD(_popup)).Hidden();
}

void UI_Player_BottomInfo_Equipment_Slot::Layout(kit::Node root) {
  root.Sized(120).Backed(kit::Shape::Rounded, kit::kPanel).Tap(HANDLER(OnClickSlot));
  // The three images get no sprite here; the slot's Refresh supplies them for the equipped item.
  auto item = root.Item(FIELD(_imgFrame), FIELD(_imgIcon), FIELD(_imgGrade));
  item.Text(Type::Fine, FIELD(_txtForgeLevel)).At(anchor::kTopRight, -10, -8).Tint(kit::kGold);
  item.Text(Type::Fine, FIELD(_txtEnchanctLevel)).At(anchor::kBottomRight, -10, 14);
  // Refresh walks the children of this parent in order to light the stars, so it must hold the
  // stars and nothing else.
  item.Stars(kit::Field<Image>()).Bind(FIELD(_starParent));
}

void UI_Player_BottomInfo_Equipment::Layout(kit::Node root) {
  root.AsRow().Padding(36, 0);
  root.Icon("icons/power", kit::kLargeIcon);
  auto power = root.Column(0).Grow().Align(anchor::kLeft);
  power.Label(Type::Caption, "PlayerPower").Align(anchor::kLeft).Tint(kit::kDim);
  power.Text(Type::Title, FIELD(_txtPlayerPower)).Align(anchor::kLeft).Tint(kit::kGold);
  root.Part(FIELD(_weaponSlot));
  root.Part(FIELD(_ringSlot));
  root.Part(FIELD(_amuletSlot));
  root.Part(FIELD(_gauntletSlot));
}

void UI_Player_BottomInfo_Promotion::Layout(kit::Node root) {
  root.AsRow().Padding(36, 0);
  root.Icon("icons/raxen", kit::kLargeIcon);
  auto needs = root.Column(0).Grow().Align(anchor::kLeft);
  needs.Label(Type::Caption, "UIGrowth_Awakening_Next").Align(anchor::kLeft).Tint(kit::kDim);
  needs.Text(Type::Heading, FIELD(_txtRequireLevel)).Align(anchor::kLeft);
  auto place = root.Box().Width(360);
  // Wider than its 360-unit box, so the light spills out around the 340-unit button. Refresh
  // enables it only while a promotion can be challenged.
  place.Panel(kit::Shape::Glow, kit::kEmber).Sized(520, 170).Bind(FIELD(_imgButtonActive));
  place.Button(kit::Tone::Blood, FIELD(_btnPromotion), "UIGrowth_Awakening_Go", HANDLER(OnClickPromotionButton))
      .Width(340)
      .RedDot(FIELD(_alarm));
}

}  // namespace raxen
