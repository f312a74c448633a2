/*
 * Builds the costume screen, its cards and their bonus lines, and ties the nodes to the fields
 * that the screen's code fills later.
 */
#include "ui/kit/kit.h"
#include "ui/screens/costume/ui_costume.h"

namespace raxen {

using kit::Type;

void UI_Costume_Stat::Layout(kit::Node root) {
  // The name grows to take the free width, which pushes the value to the far end of the row.
  root.Height(36).AsRow(kit::kTightGap);
  root.Text(Type::Fine, FIELD(_txtStatType)).Grow().Align(anchor::kLeft).Tint(kit::kDim);
  root.Text(Type::SmallNumber, FIELD(_txtStatValue)).Tint(kit::kLeaf);
}

void UI_Costume_Slot::Layout(kit::Node root) {
  // The card is 376 wide, and its padding of 20 on both sides leaves 336, the same as the
  // picture's height. A tap anywhere on the card counts as a look at the costume and clears its
  // mark.
  root.Sized(376, 736).Backed(kit::Shape::Card).AsColumn(kit::kTightGap).Padding(20).Tap(HANDLER(OnClickSlot));

  auto picture = root.Box().Height(336);
  picture.Item(FIELD(_imgFrame), {});
  picture.Box().Fill(20).Clipped().Figure(FIELD(_skeletonGraphic)).Sized(100, 230).At(anchor::kBottom, -24, 16);
  // The shade has the same inset of 20 as the clipped figure, so it dims exactly that area of a
  // costume not owned.
  picture.Panel(kit::Shape::Rounded, kit::kInk.WithAlpha(0.5f)).Fill(20).Bind(FIELD(_notOwned)).Hidden();
  picture.Icon(FIELD(_imgGrade)).Sized(110, 60).At(anchor::kTopLeft, 28, -28);

  root.Text(Type::Number, FIELD(_txtName)).Height(48).Tint(kit::kGold);
  auto bonuses = root.Column(0).Grow().Padding(kit::kTightGap, 0);
  bonuses.Label(Type::Fine, "UICostume_NoOption").Bind(FIELD(_txtNoOption)).Tint(kit::kDim);
  bonuses.Part(FIELD(statText1));
  bonuses.Part(FIELD(statText2));
  bonuses.Part(FIELD(statText3));
  bonuses.Part(FIELD(statText4));
  bonuses.Part(FIELD(statText5));

  // The wear button and the two state rows below share the foot of the card. All start hidden, and
  // the slot's Refresh turns on the one that applies.
  root.Primary(FIELD(_btnEquip), "UICostume_Wear", HANDLER(OnClickEquipmentButton)).Hidden();
  const auto addState = [&](kit::Field<SceneObject> field, std::string_view mark, std::string_view key, Color color) {
    auto state = root.Row(kit::kTightGap).Height(kit::kButtonHeight).Align(anchor::kCenter).Bind(field).Hidden();
    state.Icon(mark, kit::kSmallIcon);
    state.Label(Type::Caption, key).Tint(color);
  };
  addState(FIELD(_onEquipped), "kit/check", "UICostume_Worn", kit::kLeaf);
  addState(FIELD(_imgLock), "kit/lock", "UICostume_Locked", kit::kDim);

  root.Panel(kit::Shape::Outline, kit::kGold).Fill().Bind(FIELD(_imgSelected)).Hidden();
  root.RedDot(FIELD(_alarm));
}

void UI_Costume::Layout(kit::Node root) {
  auto screen = root.Screen("UICostume", HANDLER(Close));
  screen.ScrollRow().Bind(FIELD(m_SlotParentTransform));
  screen.Label(Type::Caption, "UICostume_Hint").Tint(kit::kDim);
  // The base class's slot fields are filled here: the scroll row as the parent and the costume
  // card as the prefab.
  m_SlotPrefab = kit::PrefabOf<UI_Costume_Slot>();
}

}  // namespace raxen
