/*
 * Builds the tooltip from two nested boxes, so that its position and the direction it grows in can
 * be set apart.
 */
#include "ui/framework/ui_popup_item_info.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Popup_ItemInfo::Layout(kit::Node root) {
  // Has no size: it only marks the finger's point, from which the panel hangs by its pivot.
  auto finger = root.Box().Sized(0).Bind(FIELD(_popup));
  auto box = finger.Panel(kit::Shape::Notice).Width(600).At(anchor::kCenter).Bind(FIELD(_child));
  box.AsColumn().Padding(32, 28);
  auto heading = box.Row();
  heading.Text(kit::Type::Heading, FIELD(_txtName)).Grow().Align(anchor::kLeft);
  heading.Text(kit::Type::Caption, FIELD(_txtAmount));
  box.Divider();
  box.Text(kit::Type::Caption, FIELD(_txtDesc)).Wraps().Align(anchor::kLeft);
  box.Text(kit::Type::Fine, FIELD(_txtFrom)).Wraps().Align(anchor::kLeft).Tint(kit::kDim);
}

}  // namespace raxen
