/*
 * Collects input in two lists: events are posted to one at any point, and BeginFrame makes them
 * the current list that the queries read for a whole frame. The same pass updates what lasts
 * longer than a frame, namely the held keys and the pointer.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"

namespace raxen {
namespace {

using Type = InputEvent::Type;

struct InputState {
  std::vector<InputEvent> posted;
  std::vector<InputEvent> current;
  std::vector<Key> heldKeys;
  Vec2 pointer;
  bool pointerHeld = false;
  Vec2 screenSize = Screen::kDefaultSize;
};

InputState& State() { return PerRun<InputState>(); }

// Pointer events carry no key, so the default of None matches them. A press and release within one
// frame are both reported, even though the pointer ends up not held.
bool Happened(Type type, Key key = Key::None) {
  return std::ranges::any_of(State().current,
                             [=](const auto& event) { return event.type == type && event.key == key; });
}

}  // namespace

void Input::Post(InputEvent event) { State().posted.push_back(std::move(event)); }
std::span<const InputEvent> Input::Events() { return State().current; }
Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::IsPointerHeld() { return State().pointerHeld; }
bool Input::WasPointerPressed() { return Happened(Type::PointerDown); }
bool Input::WasPointerReleased() { return Happened(Type::PointerUp); }
bool Input::IsKeyHeld(Key key) { return std::ranges::count(State().heldKeys, key) > 0; }
bool Input::WasKeyPressed(Key key) { return Happened(Type::KeyDown, key); }

void Input::BeginFrame() {
  InputState& state = State();
  // Swapping and then clearing drops the last frame's events while both lists keep their memory.
  state.current.swap(state.posted);
  state.posted.clear();
  for (const InputEvent& event : state.current) {
    switch (event.type) {
      case Type::PointerDown:
      case Type::PointerUp:
        state.pointerHeld = event.type == Type::PointerDown;
        [[fallthrough]];
      case Type::PointerMove:
        state.pointer = event.position;
        break;
      case Type::PointerCancel:
        state.pointerHeld = false;
        break;
      case Type::KeyDown:
      case Type::KeyUp:
        // Erasing first keeps a key in the list once, however often its KeyDown repeats.
        std::erase(state.heldKeys, event.key);
        if (event.type == Type::KeyDown) state.heldKeys.push_back(event.key);
        break;
      case Type::Wheel:
      case Type::Text:
        break;
    }
  }
}

Vec2 Screen::Size() { return State().screenSize; }
// Each side is at least one pixel, so dividing by the size cannot divide by zero.
void Screen::SetSize(Vec2 size) { State().screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

}  // namespace raxen
