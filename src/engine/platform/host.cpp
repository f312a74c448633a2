/*
 * Drives the engine from SDL's event queue on a desktop. Each pass of Run drains the queue,
 * turning window events into focus and pause changes and the rest into posted input, then ticks,
 * draws if the engine is ready, and sleeps until the next deadline. Closing the window, a stop
 * signal and the game's own quit request all end the same loop, so the engine is shut down in one
 * place.
 */
#include "engine/platform/host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/platform/window.h"

namespace raxen {
namespace {

using Type = InputEvent::Type;

constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 360;
constexpr int kDefaultFrameRate = 60;

/// How long a minimised game sleeps before it looks for a signal again.
constexpr int kPausedSleepMilliseconds = 250;

// Written from a signal handler, which may do very little beyond setting a lock-free atomic; Run
// polls it.
std::atomic<bool> stopSignalled = false;

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Key ToKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
      {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
      {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},        {SDLK_SPACE, Key::Space}};
  // SDL's letter codes are lower-case characters, so 'c' becomes 'A' + 2, which is 'C'. Digits
  // already have the value that Key uses.
  if (code >= SDLK_a && code <= SDLK_z) return Key{'A' + code - SDLK_a};
  if (code >= SDLK_0 && code <= SDLK_9) return Key{code};
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key{static_cast<int>(Key::F1) + code - SDLK_F1};
  for (const auto& [from, to] : kNamed) {
    if (from == code) return to;
  }
  return Key::None;
}

/// From the window's coordinates, which run down and on a dense screen are not pixels.
Vec2 ToScreen(const Window& window, int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.Native(), &width, &height);
  // Aims at the middle of the window unit and flips y. In a 1280x720 window drawn at 2560x1440,
  // the top left unit (0, 0) becomes (1, 1439). The max calls prevent a division by zero when a
  // window reports no size.
  return Vec2{(x + 0.5f) / std::max(width, 1), 1 - (y + 0.5f) / std::max(height, 1)} * window.SizeInPixels();
}

void PostInput(const Window& window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::Post({Type::PointerMove, ToScreen(window, event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Post({event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                          ToScreen(window, event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL:
      return Input::Post({Type::Wheel,
                          ToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = ToKey(event.key.keysym.sym);
      // Held keys repeat for the sake of text editing, but a held back key must not close screen after screen.
      if (key == Key::None || (event.key.repeat != 0 && key == Key::Escape)) return;
      return Input::Post({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key});
    }
    case SDL_TEXTINPUT:
      return Input::Post({.type = Type::Text, .text = event.text.text});
  }
}

// Gaining focus also ends a pause, whereas losing it does not start one: a window that is visible
// behind another keeps running. Only minimising pauses, after the focus has been taken away.
void TellEngine(Engine& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SetPaused(false);
      return engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      engine.SetFocus(false);
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return engine.SetPaused(false);
  }
}

void SetIcon(const Window& window, const std::string& picture) {
  const std::string file = fmt::format("textures/{}.png", picture);
  SDL_Surface* icon = IMG_Load(Resources::AssetPath(file).c_str());
  // A missing icon costs a warning and nothing else; the window opens without it.
  if (icon == nullptr) return Log::Warning(fmt::format("{}: {}", file, IMG_GetError()));
  SDL_SetWindowIcon(window.Native(), icon);
  SDL_FreeSurface(icon);
}

void CatchStopSignals() {
  // The flag outlives a Host, so it is cleared before the handlers are installed; otherwise a
  // signal that ended an earlier Host would end this one at once.
  stopSignalled = false;
  for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { stopSignalled = true; });
}

}  // namespace

Host::Host(Engine& engine, const std::string& title, const std::string& iconPicture) : _engine(engine) {
  CatchStopSignals();
  TakeWindow(std::make_unique<Window>(Window::Kind::Desktop, title, Screen::kDefaultSize), iconPicture);
}

Host::Host(Engine& engine, WindowOpening&& window, const std::string& iconPicture) : _engine(engine) {
  CatchStopSignals();
  TakeWindow(std::make_unique<Window>(std::move(window)), iconPicture);
}

void Host::TakeWindow(std::unique_ptr<Window> window, const std::string& iconPicture) {
  _window = std::move(window);
  SDL_SetWindowMinimumSize(_window->Native(), kMinimumWidth, kMinimumHeight);
  SetIcon(*_window, iconPicture);
  // The size is set here as well as in Run, so that code running before the first tick already
  // sees the real one.
  Screen::SetSize(_window->SizeInPixels());
}

Host::~Host() = default;

void Host::Run() {
  // Events are handled before the condition is tested, so a quit request takes effect without
  // another tick.
  for (HandleEvents(); !stopSignalled && !Engine::IsQuitRequested(); HandleEvents()) {
    if (Engine::IsPaused()) {
      // Passing null leaves the event in the queue for HandleEvents to read. The timeout bounds
      // the wait, because a signal only sets a flag and posts no event.
      SDL_WaitEventTimeout(nullptr, kPausedSleepMilliseconds);
      continue;
    }
    Screen::SetSize(_window->SizeInPixels());
    _engine.Tick();
    if (_engine.IsReadyToDraw()) {
      _window->Paint();
      _window->Present();
    }
    WaitForNextFrame();
  }
  _engine.Shutdown();
}

void Host::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      Engine::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      // Window events get through even during a pause, since one of them is what ends it. Input
      // that arrives meanwhile is discarded, so it does not take effect on return.
      TellEngine(_engine, event.window);
    } else if (!Engine::IsPaused()) {
      PostInput(*_window, event);
    }
  }
}

void Host::WaitForNextFrame() {
  const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
  const double now = MonotonicSeconds();
  // Deadlines follow one another so that oversleeping does not add up, but a slow frame is not made up for.
  _nextFrameAt = std::max(_nextFrameAt + 1.0 / rate, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
}

}  // namespace raxen
