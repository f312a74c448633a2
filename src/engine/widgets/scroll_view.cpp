/*
 * Scrolls by moving the content's anchored position, which is the only store of the offset. The
 * viewport layout works out how far the content can go and places content and thumb, so the public
 * getters force a layout before they answer. Drags, the wheel and animated jumps set a motion
 * state, and the frame update carries it on until it comes to rest. Movement that listeners should
 * hear of goes through Move(); SetRawOffset() is silent.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace raxen {
namespace {

// Lengths are canvas units, rates are per second.
constexpr float kWheelStep = 140;
// Stretch() nears this without reaching it: a pull of 180 shows as 60, one of 360 as 90.
constexpr float kMaxOverscroll = 180;
constexpr float kFriction = 3;
constexpr float kOverscrollFriction = 28;
constexpr float kSettleRate = 14;
constexpr float kVelocityResponse = 24;
constexpr float kRestingSpeed = 20;
constexpr float kFlyingSpeed = 400;
constexpr float kCloseEnough = 0.5f;
constexpr float kShortestThumb = 48;
constexpr float kThumbTouchMargin = 8;

// The share left after `seconds`. Two half steps multiply to one whole step, so motion does not
// depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// How much of a pull beyond the end shows: ever less, as with a rubber band.
float Stretch(float pull) { return pull * kMaxOverscroll / (std::abs(pull) + 2 * kMaxOverscroll); }

}  // namespace

/// Places the content and the thumb.
class ScrollView::Viewport final : public Layout {
 public:
  explicit Viewport(ScrollView& view) : Layout(anchor::kTopLeft), _view(view) {}

 private:
  float MeasureWidth(Items /*items*/) const override { return WantedWidth(*_view._content); }
  float MeasureHeight(Items /*items*/, float width) const override { return WantedHeight(*_view._content, width); }

  void Arrange(Items items, const Rect& area) override {
    for (const RectTransform* item : items) PlaceByAnchors(*item);

    const RectTransform& content = *_view._content;
    const Vec2 size = _view._axis == ScrollAxis::Vertical ? Vec2{area.Width(), WantedHeight(content, area.Width())}
                                                          : Vec2{WantedWidth(content), area.Height()};
    _view._maxOffset = std::max(_view.LengthOf(size - area.Size()), 0.0f);
    // Past the last line by what is left of a line, so that the end, too, has a whole line at the top.
    if (const float pitch = _view.LinePitch(); pitch > 0) {
      _view._maxOffset = std::ceil((_view._maxOffset - kCloseEnough) / pitch) * pitch;
    }
    // The content may have shrunk, or have been put out of bounds.
    if (_view._motion == Motion::Still) _view.SetRawOffset(std::clamp(_view.RawOffset(), 0.0f, _view._maxOffset));
    // The slot is where the content lies unscrolled, its top left on the view's. The offset shifts
    // it from there, so the clamp above has to come first.
    Place(content, {{area.min.x, area.max.y - size.y}, {area.min.x + size.x, area.max.y}});
    if (_view._thumb != nullptr) Place(*_view._thumb, ThumbSlot(area));
  }

  Rect ThumbSlot(const Rect& area) const {
    if (_view._maxOffset < 1) return {};
    const float track = _view.LengthOf(area.Size());
    // The thumb takes the share of the track that the view takes of the whole: a track of 400 with
    // 1200 to scroll gives 100. On a short track the minimum gives way to half the track.
    const float length = std::max(track * track / (track + _view._maxOffset), std::min(kShortestThumb, track / 2));
    // Clamped so that the thumb stays on the track while the content is stretched past an end.
    const float start = (track - length) * Clamp01(_view.RawOffset() / _view._maxOffset);
    const float thickness = _view._thumb->Size().x;
    if (_view._axis == ScrollAxis::Vertical) {
      return {{area.max.x - thickness, area.max.y - start - length}, {area.max.x, area.max.y - start}};
    }
    return {{area.min.x + start, area.min.y}, {area.min.x + start + length, area.min.y + thickness}};
  }

  ScrollView& _view;
};

/// Scrolls by dragging the bar.
class ScrollView::Thumb final : public Widget, public DragHandler {
 public:
  explicit Thumb(ScrollView& view) : _view(view) {}

 private:
  bool WantsDrag(Vec2 /*direction*/) const override { return _view.Enabled(); }

  void OnDragBegin(const PointerEvent& /*event*/) override {
    // Stopping comes first: only at rest does the layout behind Offset() clamp to the bounds.
    _view.Stop();
    _startOffset = _view.Offset();
  }

  void OnDrag(const PointerEvent& event) override {
    const float play = _view.LengthOf(_view.Transform().CanvasRect().Size() - Transform().CanvasRect().Size());
    if (play <= 0) return;
    // Measured from the press, so steps do not add up errors. With 300 of play and 1200 to scroll,
    // 30 down is -30 along the axis and scrolls 120 further.
    const float offset = _startOffset - _view.Along(event.position - event.pressPosition) / play * _view._maxOffset;
    _view.Move(std::clamp(offset, 0.0f, _view._maxOffset));
  }

  ScrollView& _view;
  float _startOffset = 0;
};

void ScrollView::OnAttach() {
  Widget::OnAttach();
  // The content must exist before the Viewport is added, which dereferences it whenever it
  // measures or arranges.
  _content = &Transform().CreateChild("Content").Pin(anchor::kTopLeft, {}, {});
  _content->SetFitsContent(_axis == ScrollAxis::Horizontal, _axis == ScrollAxis::Vertical);
  Object().AddComponent<Clip>();
  Object().AddComponent<Viewport>(*this);
}

void ScrollView::AddBar(const Sprite* thumb, Color color, float thickness) {
  _thumb = &Transform().CreateChild("Thumb");
  _thumb->SetSize({thickness, thickness});
  _thumb->SetTouchMargin(kThumbTouchMargin);
  _thumb->Object().AddComponent<Thumb>(*this);
  auto& image = _thumb->Object().AddComponent<Image>();
  image.SetColor(color);
  if (thumb != nullptr) image.SetSprite(thumb);
}

// Asking for the content's rectangle has the Viewport place it, which brings the offset and its bound up to date.
void ScrollView::LayOut() const { _content->LocalRect(); }

float ScrollView::Offset() const {
  LayOut();
  return RawOffset();
}

float ScrollView::MaxOffset() const {
  LayOut();
  return _maxOffset;
}

void ScrollView::ScrollTo(float offset, bool animated) {
  Stop();
  _target = std::clamp(offset, 0.0f, MaxOffset());
  // A glide advances in OnFrame() and ends on deactivation, so an inactive view jumps to the
  // target at once.
  if (animated && IsActiveAndEnabled()) {
    _motion = Motion::Gliding;
  } else {
    SetRawOffset(_target);
  }
}

void ScrollView::ScrollTo(const RectTransform& item, bool animated) {
  // Summed from the parents' own spaces, so that it holds while a popup that is opening has no size yet.
  Vec2 centre = item.LocalRect().Center();
  for (const RectTransform* step = &item; step != nullptr && step != _content; step = step->Parent()) {
    centre += step->PositionInParent();
  }
  float offset = -Along(centre) - LengthOf(Transform().LaidOutSize()) / 2;
  if (const float pitch = LinePitch(); pitch > 0) offset = std::round(offset / pitch) * pitch;
  ScrollTo(offset, animated);
}

float ScrollView::LinePitch() const {
  const Grid* grid = _axis == ScrollAxis::Vertical ? _content->Object().GetComponent<Grid>() : nullptr;
  return grid != nullptr ? std::max(grid->CellSize().y + grid->Gap().y, 0.0f) : 0;
}

void ScrollView::OnDeactivate() { Stop(); }

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDelta();
  if (_motion == Motion::Still || seconds <= 0) return;
  if (_motion == Motion::Dragged) {
    // Drag events within a frame add up and are consumed here. A pointer held still feeds in
    // zeros, so the speed fades and a late release does not fling.
    _velocity = Lerp(std::exchange(_draggedThisFrame, 0) / seconds, _velocity, Decay(kVelocityResponse, seconds));
  } else if (_motion == Motion::Coasting) {
    Coast(seconds);
  } else {
    _target = std::min(_target, MaxOffset());
    const float left = (RawOffset() - _target) * Decay(kSettleRate, seconds);
    // Stopping before the move lets an OnScrolled handler start a new glide without having it
    // cancelled here.
    if (std::abs(left) < kCloseEnough) Stop();
    Move(_motion == Motion::Still ? _target : _target + left);
  }
}

void ScrollView::Coast(float seconds) {
  const float offset = RawOffset() + _velocity * seconds;
  const float within = std::clamp(offset, 0.0f, MaxOffset());
  const float beyond = std::clamp((offset - within) * Decay(kSettleRate, seconds), -kMaxOverscroll, kMaxOverscroll);
  _velocity *= Decay(beyond != 0 ? kOverscrollFriction : kFriction, seconds);
  // Both must be small, since content at rest beyond an end still has to spring back.
  if (std::abs(_velocity) < kRestingSpeed && std::abs(beyond) < kCloseEnough) Stop();
  Move(_motion == Motion::Still ? within : within + beyond);
}

bool ScrollView::InterceptsPress() {
  if (_motion != Motion::Coasting) return false;
  // The press takes away the speed even when it is too slow to intercept. The state stays
  // Coasting, so an overstretched end still settles.
  return std::abs(std::exchange(_velocity, 0)) > kFlyingSpeed;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  // Accepts directions up to 60 degrees off the axis.
  return std::abs(Along(direction)) >= direction.Length() / 2 && MaxOffset() >= 1;
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
  Stop();
  _target = Offset();
  _motion = Motion::Dragged;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_motion != Motion::Dragged) return;
  // Into the view's own units: at a scale of 2, a delta of 20 moves the content 10.
  const float move = Along(Transform().LocalToCanvas().Inverse().ApplyToDirection(event.delta));
  _draggedThisFrame += move;
  // The target runs on without resistance and the stretch is derived from it afresh, so pulling
  // back retraces the same path.
  _target += move;
  const float within = std::clamp(_target, 0.0f, MaxOffset());
  Move(within + Stretch(_target - within));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
  if (_motion == Motion::Dragged) _motion = Motion::Coasting;
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (MaxOffset() < 1) return false;
  if (_motion == Motion::Dragged) return true;
  const float turn = (_axis == ScrollAxis::Horizontal ? notches.x : 0) - notches.y;
  // Counting from the target of a running glide lets quick notches add up, two of them to 280.
  ScrollTo((_motion == Motion::Gliding ? _target : RawOffset()) + turn * kWheelStep, true);
  return true;
}

void ScrollView::SetRawOffset(float offset) {
  _content->SetAnchoredPosition(_axis == ScrollAxis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

void ScrollView::Move(float offset) {
  if (offset == RawOffset()) return;
  SetRawOffset(offset);
  OnScrolled.Raise(offset);
}

void ScrollView::Stop() {
  _motion = Motion::Still;
  _velocity = 0;
  _draggedThisFrame = 0;
}

}  // namespace raxen
