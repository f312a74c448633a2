// Dialogs and screens.

#include "engine/widgets/layout.h"
#include "ui/kit/kit.h"

namespace raxen::kit {
namespace {

// Builds the two kinds of window: a dialog as wide as its Size, and a screen of fixed width whose
// height follows the view. Both turn the node they are called on into a scrim that blocks what
// lies behind, and put a framed column with a header on it. Title, Corner and CloseButton fill
// that header.
constexpr float kScreenWidth = 1720;
/// Above and below a screen. On 16:9 that leaves it 1000 high; a taller view gives its lists the rest.
constexpr float kScreenMargin = 40;
constexpr Edges kWindowPadding = {36, 24, 36, 34};
constexpr float kHeaderHeight = 84;

Node AddFrame(Node root, float gap) {
  root.Fill().Backed(Shape::Plain, kScrim).Blocks();
  return root.Box("Window").Backed(Shape::Window).At(anchor::kCenter).AsColumn(gap).Padding(kWindowPadding).Pops();
}

Node AddHeader(Node frame) { return frame.Box("Header").Height(kHeaderHeight); }

// Insets of 88 on both sides clear the close button, which is 76 wide, and keep the title's area
// centred.
Node AsTitle(Node text) { return text.Fill(Edges::Sides(kButtonHeight, 0)); }

}  // namespace

Window Node::Dialog(Size size) const {
  const Node frame = AddFrame(*this, kWideGap).Width(WidthOf(size));
  return {AddHeader(frame), frame};
}

Window Node::Screen(std::string_view titleKey, Handler<> onClose) const {
  const Node frame = AddFrame(*this, kGap);
  RectTransform& rect = frame.Transform();
  rect.Pin(anchor::kCenter, {}, {kScreenWidth, -2 * kScreenMargin});
  // Has to follow Pin: with anchors at the bottom and top, the height of -80 counts from the
  // parent's, so 1080 gives 1000.
  rect.SetAnchors({anchor::kCenter.x, 0}, {anchor::kCenter.x, 1});
  rect.SetFitsContent(false, false);
  const Window window(AddHeader(frame), frame);
  // This Fill takes the place of the one in AsTitle, so the title starts 16 from the left. An
  // empty key gives no title.
  if (!titleKey.empty()) window.Title(titleKey).Fill({.left = kGap}).Align(anchor::kLeft);
  window.CloseButton(std::move(onClose));
  return window;
}

Node Window::Title(Field<raxen::Text> field) const { return AsTitle(_header.Text(Type::Title, field)); }

Node Window::Title(std::string_view key) const { return AsTitle(_header.Label(Type::Title, key)); }

Node Window::Corner() const {
  // The offset of -96 leaves room for the close button and a gap.
  return _header.Row().Height(kTouchHeight).At(anchor::kRight, -kButtonHeight - kTightGap);
}

Node Window::CloseButton(Handler<> onClose) const {
  return _header.IconButton(Tone::Blood, "kit/close", std::move(onClose)).At(anchor::kRight);
}

Node Window::Body(Field<raxen::Text> field) const {
  return Panel(Shape::Well).Padding(40, 48).Text(Type::Body, field).Wraps();
}

Node Window::ItemWell() const {
  const Node well = Panel(Shape::Well).AsGrid({kItemSize, kItemSize}).Padding(kWideGap, 40);
  well.Object().GetComponent<raxen::Grid>()->SetAlignsShortLine(true);
  return well;
}

Node Window::ButtonRow() const { return Row(kWideGap).Align(anchor::kCenter); }

}  // namespace raxen::kit
