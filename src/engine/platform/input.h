#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

namespace raxen {

/// A key. Letters and digits are their upper-case character: `Key{'A'}`. Escape is the back key.
enum class Key {
  // clang-format off
  None = 0, Space = ' ',
  Escape = 256, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

/// One thing that the player did. Positions are pixels from the screen's lower left corner.
struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    /// The press ends without a tap, as when the window loses the focus.
    PointerCancel,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
  };

  Type type;
  Vec2 position = {};
  /// Notches; y is positive away from the user.
  Vec2 wheel = {};
  Key key = Key::None;
  /// What was typed, in UTF-8.
  std::string text = {};
};

/// The one source of input. The window or a script posts events; the next frame sees them.
class Input {
 public:
  static void Post(InputEvent event);

  /// This frame's events, in order.
  static std::span<const InputEvent> Events();

  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);

 private:
  friend class Engine;

  static void BeginFrame();
};

/// The size in pixels of what the game is shown on. Whoever owns the window keeps it current.
class Screen {
 public:
  static constexpr Vec2 kDefaultSize{1280, 720};

  static Vec2 Size();
  static void SetSize(Vec2 size);
};

}  // namespace raxen
