/*
 * Builds the currency strip and its slots; the strip gets only a parent and a prefab here, because
 * Expand makes the slots later.
 */
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Currency_Slot::Layout(kit::Node root) {
  root.Sized(270, kit::kTouchHeight).Backed(kit::Shape::Pill).AsRow(kit::kTightGap).Padding({12, 0, 26, 0});
  // Reacts to the press, not the release, because the tooltip closes itself once the pointer is no
  // longer held.
  root.Tap({}).OnDown(HANDLER(OnPointerClick));
  root.Icon(FIELD(_imgIcon), 52);
  root.Text(kit::Type::Number, FIELD(_txtAmount)).Grow().Align(anchor::kRight);
}

void UI_Currency::Layout(kit::Node root) {
  root.AsRow(kit::kTightGap).Bind(FIELD(_parent));
  _prefab = kit::PrefabOf<UI_Currency_Slot>();
}

}  // namespace raxen
