#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/frame_painter.h"
#include "engine/render/gpu.h"

namespace raxen {
namespace {

constexpr Color kNoCameraBackground = Color::Rgb(0x000000);

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Left to itself, SDL would fall back to a window that nobody can see.
void ChooseDesktopDriver() {
  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (isSet("SDL_VIDEODRIVER")) return;
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    throw std::runtime_error("there is no display to open a window on: DISPLAY is not set");
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
}

void SetCommonHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

struct Window::Parts {
  ~Parts() {
    painter.reset();
    gpu.reset();
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  /// A desktop window waits hidden for its first picture.
  bool isWaitingToShow = false;
  std::optional<Gpu> gpu;
  std::optional<FramePainter> painter;
};

Window::Window(Kind kind, const std::string& title, Vec2 size) {
  if (kind == Kind::Desktop) {
    ChooseDesktopDriver();
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  SetCommonHints();
  _parts = Connect();
  Open(*_parts, kind, title, size);
  Finish(kind);
}

Window::Window(WindowOpening&& opening) : _parts(opening._parts.get()) {
  if (SDL_GL_MakeCurrent(_parts->window, _parts->context) != 0) Fail("cannot start OpenGL ES 2");
  Finish(Kind::Desktop);
  // Its first picture waits for those read ahead meanwhile, which are what the first frame was found to draw, and
  // no more: what only its first step brings, such as embers born unseen, fades in from the frames after.
  _parts->gpu->SetLoading(Gpu::Loading::InBackground);
}

std::unique_ptr<Window::Parts> Window::Connect() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  return std::make_unique<Parts>();
}

void Window::Open(Parts& parts, Kind kind, const std::string& title, Vec2 size) {
  const bool onDesktop = kind == Kind::Desktop;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // A desktop window shows once its first picture is whole: see Present.
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (onDesktop ? SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  parts.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.x), static_cast<int>(size.y), flags);
  if (parts.window == nullptr) Fail("cannot open a window");
  parts.context = SDL_GL_CreateContext(parts.window);
  if (parts.context == nullptr) Fail("cannot start OpenGL ES 2");
}

void Window::Finish(Kind kind) {
  const bool onDesktop = kind == Kind::Desktop;
  SDL_GL_SetSwapInterval(onDesktop ? 1 : 0);
  if (onDesktop) {
    Device::DetectDisplay();
    // The start-up screen may have asked before there was a display.
    Device::SetKeepScreenAwake(Device::KeepsScreenAwake());
  }
  _parts->painter.emplace(_parts->gpu.emplace());
  _parts->isWaitingToShow = onDesktop;
}

WindowOpening::WindowOpening(const std::string& title, Vec2 size) {
  // Settings are made here, as SDL does not guard them against another thread that reads them. So is the connection
  // to the display, before there is another thread: it may start a process of its own, and a process forked while other
  // threads allocate may find the allocator locked.
  ChooseDesktopDriver();
  SetCommonHints();
  std::unique_ptr<Window::Parts> connected = Window::Connect();
  _parts = std::async(std::launch::async, [=, parts = std::move(connected)]() mutable {
    // SDL keeps what it knows of a thread, such as the context current on it, until told that the thread is done.
    const struct Done {
      ~Done() { SDL_TLSCleanup(); }
    } done;
    Window::Open(*parts, Window::Kind::Desktop, title, size);
    // A context is current on one thread at a time: the one that draws takes it over.
    SDL_GL_MakeCurrent(parts->window, nullptr);
    return std::move(parts);
  });
}

WindowOpening::WindowOpening(WindowOpening&&) noexcept = default;

WindowOpening::~WindowOpening() {
  if (_parts.valid()) _parts.wait();
}

Window::~Window() = default;

SDL_Window* Window::Native() const { return _parts->window; }

Gpu& Window::Device() { return *_parts->gpu; }

Vec2 Window::SizeInPixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_parts->window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

int Window::Paint() {
  const Vec2 size = SizeInPixels();
  const Camera* camera = Camera::Current();
  _parts->gpu->BeginFrame(static_cast<int>(size.x), static_cast<int>(size.y),
                          camera != nullptr ? camera->background : kNoCameraBackground);
  return _parts->painter->Paint();
}

void Window::SavePng(const std::string& path) const {
  const std::vector<uint8_t> pixels = _parts->gpu->ReadPixels();
  const int width = static_cast<int>(SizeInPixels().x);
  const int height = static_cast<int>(SizeInPixels().y);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!image) Fail(path);
  for (int row = 0; row < height; ++row) {
    const uint8_t* from = &pixels[size_t{4} * width * (height - 1 - row)];
    uint8_t* to = static_cast<uint8_t*>(image->pixels) + static_cast<size_t>(row) * image->pitch;
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, from, 4 * width, SDL_PIXELFORMAT_RGB24, to, image->pitch);
  }
  if (IMG_SavePNG(image.get(), path.c_str()) != 0) Fail(path);
}

void Window::Present() {
  if (std::exchange(_parts->isWaitingToShow, false)) {
    // The first picture waited for all that it shows, so the window opens on it rather than on a text over black that
    // its pictures fade into. From then on a window that someone watches should not stall while a picture is read (a
    // screenshot must still show it whole). It is shown before it is swapped in, so as to land on a mapped window.
    _parts->gpu->SetLoading(Gpu::Loading::InBackground);
    SDL_ShowWindow(_parts->window);
  }
  SDL_GL_SwapWindow(_parts->window);
}

}  // namespace raxen

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and the desktop bus keep a few blocks for good. With the driver left loaded, LeakSanitizer sees
// that it still holds its own, and goes on reporting ours.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
