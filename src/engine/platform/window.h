#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace raxen {

class Gpu;

/// A surface with a graphics context that the scene is drawn on: what Host and OffscreenSurface have in common.
class Window {
 public:
  enum class Kind { Desktop, Offscreen };

  /// Throws std::runtime_error with one line for the user.
  Window(Kind kind, const std::string& title, Vec2 size);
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
  struct Parts;

  std::unique_ptr<Parts> _parts;
};

}  // namespace raxen
