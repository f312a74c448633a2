#pragma once

#include <memory>
#include <string>

namespace raxen {

class Window;

/// Draws the game with no display, at Screen::Size(), giving the same pixels as a window. Making one starts the
/// graphics driver, so make it only when a picture is wanted.
class OffscreenSurface {
 public:
  /// Throws std::runtime_error when the machine cannot draw.
  OffscreenSurface();
  ~OffscreenSurface();

  /// Draws the scene as it stands, and returns the number of draw calls it took.
  int Draw();

  /// Draws, and writes the picture. Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::string& path);

 private:
  std::unique_ptr<Window> _window;
};

}  // namespace raxen
