/*
 * Turns the frame's pointer events into calls on the handlers of widgets. One Router follows the
 * pointer: Press finds the hit object and the press handlers nearest above it, Move may turn the
 * press into a drag, and Lift ends both and decides whether it was a tap. Handlers are kept as
 * handles and tested before use, because a call may change the scene or end the press. Losing the
 * focus, a cancel event or a new press goes through Cancel, so what was begun is also ended.
 */
#include "engine/widgets/pointer.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_tree.h"

namespace raxen {
namespace {

/// In canvas units: how far a press moves before it can become a drag, and before it is no tap even if nothing drags.
constexpr float kDragThreshold = 14;
constexpr float kTapReach = 48;

/// Offers the switched-on Handlers of `object`, and then of its ancestors within the canvas, until one is taken.
template <class Handler, class Taker>
Component* Bubble(const SceneObject* object, const Taker& takes) {
  // The object that carries the canvas is still asked; the search stops after it.
  for (; object != nullptr; object = object->GetComponent<Canvas>() != nullptr ? nullptr : object->Parent()) {
    // The size is read anew each time round, as a handler that is asked may add components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
      Component* component = object->Components()[i].get();
      auto* handler = dynamic_cast<Handler*>(component);
      bool isTaken = false;
      if (handler != nullptr && component->IsActiveAndEnabled()) Guarded([&] { isTaken = takes(*handler); });
      if (isTaken) return component;
    }
  }
  return nullptr;
}

SceneObject* ObjectAt(Vec2 point) {
  const RectTransform* hit = WidgetTree::HitTest(point);
  return hit != nullptr ? &hit->Object() : nullptr;
}

SceneObject* PressTargetOf(const SceneObject* hit) {
  const Component* handler = Bubble<PressHandler>(hit, [](PressHandler&) { return true; });
  return handler != nullptr ? &handler->Object() : nullptr;
}

/// Follows the one pointer from its press to its release.
class Router {
 public:
  Router() {
    Engine::On(FramePhase::Input).Add([this] { Route(); });
    Engine::OnFocus().Add([this](bool hasFocus) {
      if (!hasFocus) Cancel();
    });
  }

 private:
  void Route() {
    // Comes before the events, so that a widget hidden since the last frame is let go even if no
    // event arrives.
    LetGoOfHidden();
    for (const InputEvent& event : Input::Events()) {
      const Vec2 point = Canvas::FromScreen(event.position);
      switch (event.type) {
        case InputEvent::Type::PointerDown:
          Press(point);
          break;
        case InputEvent::Type::PointerMove:
          Move(point);
          break;
        case InputEvent::Type::PointerUp:
          // The lift may lie away from the last move, and that last stretch can still start a drag
          // or spoil the tap.
          Move(point);
          Lift();
          break;
        case InputEvent::Type::PointerCancel:
          Cancel();
          break;
        case InputEvent::Type::Wheel:
          Bubble<WheelHandler>(ObjectAt(Canvas::FromScreen(Input::PointerPosition())),
                               [&](WheelHandler& handler) { return handler.OnWheel(event.wheel); });
          break;
        default:
          break;
      }
    }
  }

  void LetGoOfHidden() {
    if (_dragger && !_dragger->IsActiveAndEnabled()) EndDrag();
    if (!_pressHandlers.empty() && !(_pressed && _pressed->ActiveInHierarchy())) Release();
  }

  void Press(Vec2 point) {
    Cancel();
    _event = {.position = point, .pressPosition = point};
    _hit = ObjectAt(point);
    _mayTap = true;
    // An intercepted press has no pressed object and so cannot become a tap, but _hit remains, and
    // a drag can still start from it.
    if (Bubble<DragHandler>(_hit.Get(), [](DragHandler& handler) { return handler.InterceptsPress(); })) return;

    _pressed = PressTargetOf(_hit.Get());
    if (!_pressed) return;
    for (const auto& component : _pressed->Components()) {
      if (component->Enabled() && dynamic_cast<PressHandler*>(component.get())) {
        _pressHandlers.push_back(component.get());
      }
    }
    Tell(_pressHandlers, &PressHandler::OnPress);
  }

  void Move(Vec2 point) {
    // Moves without a press end here, and so does a lift at the last known position, which would
    // otherwise send an empty drag step.
    if ((!_hit && !_dragger) || point == _event.position) return;
    _event.delta = point - _event.position;
    _event.position = point;
    const Vec2 travel = point - _event.pressPosition;
    if (travel.Length() > kTapReach) _mayTap = false;
    // Asked again on every further move until a handler accepts, so one that refuses the first
    // direction may take a later one. After 20 units that nobody wants, a tap is still possible;
    // after 50 it is not.
    if (!_dragger && travel.Length() > kDragThreshold) BeginDrag(travel);
    TellDragger(&DragHandler::OnDrag);
  }

  void BeginDrag(Vec2 travel) {
    _dragger = Bubble<DragHandler>(_hit.Get(), [=](DragHandler& handler) { return handler.WantsDrag(travel); });
    if (!_dragger) return;
    _mayTap = false;
    // The whole way from the press, so the distance covered before the threshold is not lost. The
    // OnDrag that follows in the same move carries this delta too.
    _event.delta = travel;
    // An object that drags itself keeps its press until the lift; another's press is released
    // before the drag begins.
    if (_pressed != &_dragger->Object()) Release();
    TellDragger(&DragHandler::OnDragBegin);
  }

  void Lift() {
    // Decided and copied before Cancel, which clears the pressed object and the list. Handlers
    // thus see the drag's end, the release and then the tap.
    const bool isTap = _mayTap && _pressed && IsStillOnPressed();
    const std::vector<Handle<Component>> handlers = _pressHandlers;
    Cancel();
    if (isTap) Tell(handlers, &PressHandler::OnTap);
  }

  bool IsStillOnPressed() const {
    if (!_pressed->ActiveInHierarchy()) return false;
    if (_pressed == PressTargetOf(ObjectAt(_event.position))) return true;
    // A button shrinks while it is held, and so may slip from under a pointer that rests on its edge.
    const auto* rect = _pressed->GetComponent<RectTransform>();
    // Counts as a tap only if the pointer hardly moved and the rectangle no longer holds it. If it
    // still does, something else lies on top, and the tap is refused.
    return (_event.position - _event.pressPosition).Length() <= kDragThreshold && rect != nullptr &&
           !rect->CanvasRect().Contains(_event.position);
  }

  void Cancel() {
    EndDrag();
    Release();
    _hit = nullptr;
  }

  void EndDrag() {
    TellDragger(&DragHandler::OnDragEnd);
    // Cleared after the call, since TellDragger reads _dragger.
    _dragger = nullptr;
  }

  void Release() {
    _pressed = nullptr;
    // The list is emptied before anyone is told, so a handler that leads back here causes no
    // second release.
    Tell(std::exchange(_pressHandlers, {}), &PressHandler::OnRelease);
  }

  // The list is a copy: a handler may end the press.
  void Tell(std::vector<Handle<Component>> handlers, void (PressHandler::*step)(const PointerEvent&)) const {
    for (const Handle<Component>& handler : handlers) {
      if (handler) Guarded([&] { (dynamic_cast<PressHandler&>(*handler).*step)(_event); });
    }
  }

  void TellDragger(void (DragHandler::*step)(const PointerEvent&)) const {
    if (_dragger) Guarded([&] { (dynamic_cast<DragHandler&>(*_dragger).*step)(_event); });
  }

  PointerEvent _event;
  Handle<SceneObject> _hit;
  Handle<SceneObject> _pressed;
  std::vector<Handle<Component>> _pressHandlers;
  Handle<Component> _dragger;
  bool _mayTap = false;
};

}  // namespace

RectTransform* Pointer::HitTest(Vec2 screenPoint) { return WidgetTree::HitTest(Canvas::FromScreen(screenPoint)); }

// Asking for the router is enough, as its constructor subscribes it to the input phase and to
// focus changes.
void Pointer::StartRouting() { PerRun<Router>(); }

}  // namespace raxen
