#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/binding.h"
#include "ui/kit/node_fwd.h"
#include "ui/kit/theme.h"

namespace raxen::kit {

/// A widget being laid out. A function that makes a child returns the child, and every other returns the same widget,
/// so that a layout reads like its picture: `row.Text(Type::Number, FIELD(_txtPrice)).Grow().Align(anchor::kRight)`.
///
/// Until it is told otherwise a widget covers its parent; in a column it is as wide as the column and as high as its
/// content, and in a row as high as the row and as wide as its content. Offsets run right and up.
class Node {
 public:
  /// Takes over an object that has no layout yet.
  static Node Adopt(SceneObject& object);

  /// A widget that has been laid out already, to add to it or change it.
  explicit Node(RectTransform& rect) : _rect(&rect) {}

  SceneObject& Object() const { return _rect->Object(); }
  RectTransform& Transform() const { return *_rect; }

  // Size and place.

  Node Width(float width) const;
  Node Height(float height) const;
  Node Sized(float width, float height) const { return Width(width).Height(height); }
  Node Sized(float side) const { return Sized(side, side); }
  /// As large as its content, at most `maxWidth` wide.
  Node Fit(float maxWidth = RectTransform::kUnbounded) const;
  /// Takes a share of the room that is left along its row or column.
  Node Grow(float share = 1) const;

  /// These three leave the parent's row or column. At pins the widget to an `anchor` point of its parent, as large as
  /// its content unless given a size; Dock lays it along a whole side; Fill covers the parent.
  Node At(Vec2 point, float x = 0, float y = 0) const;
  Node Dock(Vec2 side, float thickness, float margin = 0) const;
  Node Fill(Edges margins = {}) const;
  Node Fill(float margin) const { return Fill(Edges::All(margin)); }

  // Looks and habits.

  Node AsRow(float gap = kGap) const;
  Node AsColumn(float gap = kGap) const;
  /// With a count of columns, a cell width of 0 shares the width out.
  Node AsGrid(Vec2 cell, int columns = 0, float gap = kGap) const;
  /// Call it after AsRow, AsColumn or AsGrid. With none of them, each child covers all that is inside the padding.
  Node Padding(Edges padding) const;
  Node Padding(float x, float y) const { return Padding(Edges::Sides(x, y)); }
  Node Padding(float all) const { return Padding(all, all); }
  /// Aligns its text, or the children of its row, column or grid.
  Node Align(Vec2 point) const;
  /// Breaks its text into lines.
  Node Wraps() const;
  /// Colours its text or picture.
  Node Tint(Color color) const;
  Node Backed(Shape shape, Color color = {}) const;
  /// Stops touches. Controls, windows and HUD panels do so by themselves.
  Node Blocks() const;
  Node Clipped() const;
  Node Hidden() const;
  /// Turns slowly, for rays behind a prize.
  Node Spins() const;
  /// Pops up each time it is shown.
  Node Pops() const;
  /// One more name for scripts.
  Node Named(std::string_view name) const;

  /// Points a field at the widget's object, or at its component of the field's type, which is added if it can be.
  template <class T>
  Node Bind(Field<T> field) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      field.Set(Object());
    } else if constexpr (std::is_default_constructible_v<T>) {
      field.Set(Object().GetOrAddComponent<T>());
    } else {
      field.Set(*Handle<T>(Object().GetComponent<T>()));
    }
    return Named(field.Name());
  }

  template <class T, class... Args>
  Node With(Args&&... args) const {
    Object().AddComponent<T>(std::forward<Args>(args)...);
    return *this;
  }

  // Containers.

  Node Box(std::string name = "Box") const;
  Node Row(float gap = kGap) const { return Box("Row").AsRow(gap); }
  Node Column(float gap = kGap) const { return Box("Column").AsColumn(gap); }
  Node Grid(Vec2 cell, int columns = 0, float gap = kGap) const { return Box("Grid").AsGrid(cell, columns, gap); }
  Node Spacer() const { return Box("Spacer").Grow(); }
  Node Panel(Shape shape, Color color = {}) const { return Box("Panel").Backed(shape, color); }
  Node Divider() const;

  /// A scroll view that takes all the room there is. Each returns the content, which holds the items.
  Node ScrollColumn(Field<ScrollView> field = {}, float gap = kTightGap) const;
  Node ScrollRow(Field<ScrollView> field = {}, float gap = kGap) const;
  Node ScrollGrid(Vec2 cell, int columns = 0, Field<ScrollView> field = {}) const;

  /// A child that is a component with a Layout of its own, named after its class. `args` go to its constructor.
  template <class T, class... Args>
  Node Part(Field<T> field = {}, Args&&... args) const {
    const Node child = Box(TypeName<T>());
    T& part = child.Object().AddComponent<T>(std::forward<Args>(args)...);
    field.Set(part);
    part.Layout(child);
    return child.Named(field.Name());
  }

  // Texts and pictures.

  /// A text that code writes.
  Node Text(Type type, Field<raxen::Text> field) const;
  /// The text of a key, which follows the language.
  Node Label(Type type, std::string_view key) const;
  /// A text that is the same in every language.
  Node Literal(Type type, std::string_view text) const;

  /// A square, undistorted picture: the sprite of that name, or one that code sets.
  Node Icon(std::string_view sprite, float size = kIcon) const;
  Node Icon(Field<Image> field, float size = kIcon) const;
  /// A grade frame with an item's icon and its grade badge on it. Texts and marks go on top as further children.
  Node Item(Field<Image> frame, Field<Image> icon, Field<Image> grade = {}) const;
  /// A row of `count` stars along the lower edge.
  Node Stars(Field<Image> stars, int count = kMostStars) const;
  Node Stars(Field<SceneObject> stars, int count = kMostStars) const;
  /// A bar that shows a value. A text added to it lies on top.
  Node Gauge(Field<raxen::Slider> field, Color color) const;
  /// A skeleton that stands on the lower edge and is as high as the widget.
  Node Figure(Field<SkeletonImage> field) const;
  /// A particle effect in the middle, which plays whenever it is shown.
  Node Effect(std::string_view name, Field<ParticleEffect> field = {}) const;

  /// Hidden at first, on the upper right corner.
  Node RedDot(Field<SceneObject> field) const;
  /// Hidden at first: a veil over the whole widget that stops touches, with a padlock. It is a row, for the reason.
  Node LockVeil(Field<SceneObject> field) const;
  /// The same veil, with its padlock on a plate of `size` that stands `right` units in from the widget's right edge,
  /// where a button of the widget is, and hides the button's price. It returns the plate, a row for the reason.
  Node LockPlate(Field<SceneObject> field, Vec2 size, float right) const;
  /// The flash over a row that was levelled up; see PlayShine.
  Node Shine(Field<Animator> field) const;

  // Controls. Every one bounces and clicks, and is dull while it is not interactable.

  /// Makes this very widget a button: a card, a slot, an icon.
  Node Tap(Handler<> onClick, Field<raxen::Button> field = {}) const;
  /// Calls a handler as soon as this button is pressed.
  Node OnDown(Handler<> onDown) const;
  /// Makes this button repeat while it is held. `onUp` comes after all that one press did.
  Node Repeats(Handler<> onDown = {}, Handler<> onUp = {}) const;

  /// A button with nothing on it yet. It is a centred row.
  Node Button(Tone tone, Field<raxen::Button> field, Handler<> onClick) const;
  Node Button(Tone tone, Field<raxen::Button> field, std::string_view key, Handler<> onClick) const;
  Node Primary(Field<raxen::Button> field, std::string_view key, Handler<> onClick) const;
  Node Secondary(Field<raxen::Button> field, std::string_view key, Handler<> onClick) const;
  Node IconButton(Tone tone, std::string_view sprite, Handler<> onClick, Field<raxen::Button> field = {}) const;
  /// A gold button that shows a currency's icon and a price.
  Node PriceButton(Field<raxen::Button> field, std::string_view currencySprite, Field<raxen::Text> price,
                   Handler<> onClick) const;

  /// One of its parent's tabs, of which one is on; with no key it is an empty, centred row. A tap only calls the
  /// handler, which switches the toggle on unless it refuses.
  Node Tab(Field<Toggle> field, std::string_view key, Handler<> onClick) const;
  /// Two looks of a toggle: a box with a tick and a label, and a button that lights up.
  Node Check(Field<Toggle> field, std::string_view key, Handler<bool> onChange) const;
  Node ToggleButton(Field<Toggle> field, std::string_view key, Handler<bool> onChange) const;

  Node Slider(Field<raxen::Slider> field, Handler<float> onChange, Color color = kTeal) const;
  Node Input(Field<InputField> field, Handler<const std::string&> onEndEdit = {}) const;
  Node Dropdown(Field<raxen::Dropdown> field, Handler<int> onChange = {}) const;

  // Windows. Each makes this widget a scrim over the whole screen, with a window that pops up in the middle.

  /// As high as its content.
  Window Dialog(Size size) const;
  /// Nearly the whole screen, with a title and a close button.
  Window Screen(std::string_view titleKey, Handler<> onClose) const;

 private:
  static constexpr int kMostStars = 5;

  Node Scroll(Field<ScrollView> field, bool isVertical) const;

  RectTransform* _rect;
};

/// The inside of a dialog or screen: a column under a header.
class Window : public Node {
 public:
  Window(Node header, Node column) : Node(column), _header(header) {}

  Node Title(Field<raxen::Text> field) const;
  Node Title(std::string_view key) const;
  /// The row at the right of the header, for currencies and the close button.
  Node Corner() const;
  Node CloseButton(Handler<> onClose) const;

  /// A centred paragraph.
  Node Body(Field<raxen::Text> field) const;
  /// A well in which item slots gather in the middle, on as many lines as they need.
  Node ItemWell() const;
  Node ButtonRow() const;

 private:
  Node _header;
};

/// Makes a canvas at the top of the scene.
Node MakeCanvas(std::string name, Layer layer);

/// The object template of a component with a Layout, for slots that are made on demand.
template <class T>
Prefab<T> PrefabOf() {
  return [](SceneObject& object) -> T& {
    const Node root = Node::Adopt(object);
    T& part = object.AddComponent<T>();
    part.Layout(root);
    return part;
  };
}

/// Plays the flash that Node::Shine made.
void PlayShine(Animator& shine);

}  // namespace raxen::kit
