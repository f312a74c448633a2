/*
 * Builds a skill cell: a square picture with its marks above a gauge of gathered copies.
 */
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill_slot.h"

namespace raxen {

using kit::Shape;
using kit::Type;

void UI_Skill_Slot::Layout(kit::Node root) {
  root.Sized(kSize.x, kSize.y);
  if (_role == Role::Entry) root.Tap(HANDLER(OnClickSlot));

  // The picture is as high as the cell is wide, 134 of 170. That leaves 36 for the gauge, which
  // takes 34.
  auto item = root.Item(FIELD(_imgFrame), FIELD(_imgSkillIcon), FIELD(_imgGradeIcon)).Dock(anchor::kTop, kSize.x);
  item.Panel(Shape::Rounded, kit::kInk.WithAlpha(0.62f)).Bind(FIELD(_onNotOwned));
  // Starts hidden because the detail panel never calls SetSelectFrame on its picture.
  item.Panel(Shape::Outline, kit::kText).Fill(-5).Bind(FIELD(_onSelect)).Hidden();
  item.Text(Type::SmallNumber, FIELD(_txtSkillLevel)).At(anchor::kBottomRight, -10, 8);
  auto worn = item.Panel(Shape::Disc, kit::kInk).Sized(44).At(anchor::kBottomLeft, 2, 4).Bind(FIELD(_onEquipped));
  worn.Panel(Shape::Disc, kit::kTeal).Fill(4).Literal(Type::SmallNumber, "E");
  item.RedDot(FIELD(_alarm));
  root.Gauge(FIELD(_sliderAmount), kit::kTeal).Dock(anchor::kBottom, 34).Text(Type::SmallNumber, FIELD(_txtCount));
}

}  // namespace raxen
