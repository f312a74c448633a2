#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace raxen {

class Gpu;
class WindowOpening;

/// A surface with a graphics context that the scene is drawn on: what Host and OffscreenSurface have in common.
class Window {
 public:
  enum class Kind { Desktop, Offscreen };

  /// Throws std::runtime_error with one line for the user.
  Window(Kind kind, const std::string& title, Vec2 size);
  /// Takes the desktop window made meanwhile, waiting for it if it must. Throws as the other does.
  explicit Window(WindowOpening&& opening);
  ~Window();

  SDL_Window* Native() const;
  /// What the scene is drawn with.
  Gpu& Device();
  Vec2 SizeInPixels() const;

  /// Paints the scene, and returns the number of draw calls it took.
  int Paint();

  /// Writes what was painted last, which must not have been presented yet.
  void SavePng(const std::string& path) const;

  void Present();

 private:
  friend class WindowOpening;
  struct Parts;

  /// Connects to the display.
  static std::unique_ptr<Parts> Connect();
  /// Makes the window, and its context current on the calling thread.
  static void Open(Parts& parts, Kind kind, const std::string& title, Vec2 size);
  /// What needs the context on the thread that draws.
  void Finish(Kind kind);

  std::unique_ptr<Parts> _parts;
};

/// A desktop window being made on a thread of its own. Starting the graphics driver takes as long as loading the
/// start-up screen, which can go on meanwhile; a Window made from it then takes it over.
class WindowOpening {
 public:
  /// Connects to the display first. Throws std::runtime_error at once, with one line for the user, when there is none.
  WindowOpening(const std::string& title, Vec2 size);
  WindowOpening(WindowOpening&&) noexcept;
  /// Waits for a window that was not taken over, and closes it.
  ~WindowOpening();

 private:
  friend class Window;

  std::future<std::unique_ptr<Window::Parts>> _parts;
};

}  // namespace raxen
