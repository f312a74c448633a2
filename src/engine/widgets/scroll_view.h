#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"

namespace raxen {

struct Sprite;

enum class ScrollAxis { Vertical, Horizontal };

/// A window on a longer content, moved by drag and wheel, with inertia and elastic ends. It makes its content itself:
/// give Content() a Row, Column or Grid and children. The content is as wide as the view and as long as its children;
/// its anchored position, from the top left, is how far it has scrolled, and may be set. Children that lie outside the
/// view are not drawn.
///
/// Over a grid it ends on a whole line, and `ScrollTo(item)` puts one at the top, so that no line shows cut in half
/// with its labels loose above the next.
///
/// Switched off, it stands still and ignores the pointer.
class ScrollView final : public Widget, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : _axis(axis) {}

  RectTransform& Content() const { return *_content; }

  /// How far the view is from the content's start, and how far it can go.
  float Offset() const;
  float MaxOffset() const;

  /// Each stops any motion first. `item` is a descendant of the content, and ends up in the middle as far as it can.
  void ScrollTo(float offset, bool animated = false);
  void ScrollTo(const RectTransform& item, bool animated = false);
  void ScrollToStart() { ScrollTo(0); }

  /// Shows a thumb along the right or lower edge whenever there is something to scroll. It can be dragged.
  void AddBar(const Sprite* thumb, Color color, float thickness);

  /// With the offset, as the player or a glide moves the view.
  Signal<float> OnScrolled;

 private:
  class Viewport;
  class Thumb;

  void OnAttach() override;
  void OnDeactivate() override;
  void OnFrame() override;

  bool InterceptsPress() override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

  /// How far a move of the content by `move` scrolls.
  float Along(Vec2 move) const { return _axis == ScrollAxis::Vertical ? move.y : -move.x; }
  float LengthOf(Vec2 size) const { return _axis == ScrollAxis::Vertical ? size.y : size.x; }
  float RawOffset() const { return Along(_content->AnchoredPosition()); }
  /// From one line of a grid content to the next; 0 for any other content.
  float LinePitch() const;
  void LayOut() const;
  void SetRawOffset(float offset);
  void Move(float offset);
  void Coast(float seconds);
  void Stop();

  enum class Motion { Still, Dragged, Coasting, Gliding };

  ScrollAxis _axis;
  RectTransform* _content = nullptr;
  RectTransform* _thumb = nullptr;
  Motion _motion = Motion::Still;
  /// Where a glide ends, or where a drag would be if the ends did not resist.
  float _target = 0;
  /// As of the last layout.
  float _maxOffset = 0;
  float _velocity = 0;
  float _draggedThisFrame = 0;
};

}  // namespace raxen
