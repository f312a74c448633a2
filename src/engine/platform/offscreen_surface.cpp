/*
 * Paints the scene through an offscreen window, which is replaced when the screen size has changed
 * since it was made.
 */
#include "engine/platform/offscreen_surface.h"

#include "engine/platform/input.h"
#include "engine/platform/window.h"

namespace raxen {
namespace {

std::unique_ptr<Window> MakeWindow() { return std::make_unique<Window>(Window::Kind::Offscreen, "", Screen::Size()); }

}  // namespace

OffscreenSurface::OffscreenSurface() : _window(MakeWindow()) {}
OffscreenSurface::~OffscreenSurface() = default;

int OffscreenSurface::Draw() {
  // Such a window cannot be resized.
  if (_window->SizeInPixels() != Screen::Size()) {
    // Closed before its successor is made, so that the two never exist at once.
    _window.reset();
    _window = MakeWindow();
  }
  return _window->Paint();
}

void OffscreenSurface::SavePng(const std::string& path) {
  Draw();
  _window->SavePng(path);
}

}  // namespace raxen
