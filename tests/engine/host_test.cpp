/*
 * Runs the Host's main loop against SDL and records the order of input, focus, pause and quit. The
 * first test opens a real window on a virtual X server and drives it with xdotool; the other two
 * use SDL's offscreen driver. As Host::Run does not return until the end is asked for, the tests
 * act from callbacks of the Late phase, from another thread or from a shell command in the
 * background.
 */
#include "engine/platform/host.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;

/// An X server of its own, which DISPLAY names for as long as it lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and then becomes Xvfb by exec, so that id is the server's.
  // Through -displayfd the server writes its display number to the same pipe once it is ready, and
  // fscanf waits for both.
  VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null", "r")) {
    int number = 0;
    if (std::fscanf(_output, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    // Without these two variables SDL is free to pick X11, which the test needs.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() {
    // The signal must come first, since pclose waits for the process to end and the server would
    // not end by itself.
    kill(_process, SIGTERM);
    pclose(_output);
  }

 private:
  FILE* _output;
  int _process = 0;
};

std::string Describe(const InputEvent& event) {
  const Vec2 at = event.position;
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      return fmt::format("down {} {}", at.x, at.y);
    case InputEvent::Type::PointerUp:
      return "up";
    case InputEvent::Type::Wheel:
      return fmt::format("wheel {}", event.wheel.y);
    case InputEvent::Type::KeyDown:
      return event.key == Key::Escape ? "back" : fmt::format("key {}", static_cast<char>(event.key));
    case InputEvent::Type::Text:
      return "text " + event.text;
    default:
      return "";
  }
}

TEST(LongHostTest, TurnsARealMouseAndKeyboardIntoInputAndASignalIntoAnOrderlyEnd) {
  // Declared first and so destroyed last, when the host has already let go of its window.
  const VirtualDisplay display;
  SystemClock clock;
  Engine engine(clock);
  Host host(engine, "HostTest", "icon");
  ASSERT_EQ(Screen::Size(), Screen::kDefaultSize);
  const auto xdotool = [](const std::string& words) {
    ASSERT_EQ(std::system(("xdotool search --sync --name HostTest " + words).c_str()), 0);
  };

  std::vector<std::string> seen;
  bool hasSentInput = false;
  Engine::On(FramePhase::Late).Add([&] {
    // Sends the input once, and not before the window has its new size, on which the expected
    // coordinates depend.
    if (Screen::Size() == Vec2{1024, 512} && !std::exchange(hasSentInput, true)) {
      xdotool("mousemove --window %1 100 12 click --window 0 1 click --window 0 4 key --window 0 a Escape");
    }
    for (const InputEvent& event : Input::Events()) {
      if (std::string text = Describe(event); !text.empty()) seen.push_back(text);
    }
    // The last key ends the run. The 60 seconds end it too if the input never arrives, so that the
    // test fails instead of hanging.
    if (Input::WasKeyPressed(Key::Escape) || Time::RealNow() > 60) {
      // Listens to focus only from here on, so the focus gained at the start does not enter the
      // list.
      Engine::OnFocus().Add([&](bool hasFocus) { seen.push_back(hasFocus ? "focus" : "focus lost"); });
      std::raise(SIGTERM);
    }
  });
  Engine::OnPause().Add([&](bool isPaused) { seen.push_back(isPaused ? "pause" : "resume"); });
  Engine::OnQuit().Add([&] { seen.push_back("quit"); });
  // The window shows with its first picture, which the host paints once it runs.
  std::system("xdotool search --sync --onlyvisible --name HostTest windowfocus --sync windowsize --sync 1024 512 &");
  host.Run();

  // The click at 100, 12 is given at the middle of the pixel and with y counted from below: 512 -
  // 12 - 0.5 = 499.5. Button 4 arrives as one step of the wheel.
  EXPECT_THAT(
      seen, ElementsAre("down 100.5 499.5", "up", "wheel 1", "key A", "text a", "back", "focus lost", "pause", "quit"));
}

TEST(HostTest, KeepsToTheTargetFrameRateAndPlaysNothingWhileMinimised) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The wall clock measures the pace, while the engine runs on a clock that does not move.
  const SystemClock wallClock;
  const VirtualClock clock;  // It stands still, so that each picture is one frame.
  Engine engine(clock);
  Host host(engine, "HostTest", "icon");
  const auto post = [](SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
  };

  int frames = 0;
  std::vector<int> framesAtPauseAndResume;
  // Joins its thread when it is destroyed. It is declared after `post`, which the thread uses and
  // which therefore outlives it.
  std::jthread restorer;
  Engine::On(FramePhase::Late).Add([&] {
    if (++frames == 5) post(SDL_WINDOWEVENT_MINIMIZED);
    if (frames == 6) Engine::RequestQuit();
  });
  const double start = wallClock.Seconds();
  Engine::OnPause().Add([&](bool isPaused) {
    framesAtPauseAndResume.push_back(frames);
    // The pause at the end of the run finds the thread already there and goes no further.
    if (!isPaused || restorer.joinable()) return;
    // Five frames at 20 a second have four gaps of 0.05 seconds between them, 0.2 in all, less a
    // little for timing.
    EXPECT_GE(wallClock.Seconds() - start, 0.19);
    restorer = std::jthread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      post(SDL_WINDOWEVENT_RESTORED);
    });
  });
  Time::SetTargetFrameRate(20);
  // The window shows with its first picture, which the host paints once it runs.
  std::system("xdotool search --sync --onlyvisible --name HostTest windowfocus --sync windowsize --sync 1024 512 &");
  host.Run();
  // Paused after frame 5, resumed 150 milliseconds later with no frame in between, and paused once
  // more when frame 6 asks to quit.
  EXPECT_THAT(framesAtPauseAndResume, ElementsAre(5, 5, 6));
}

TEST(HostTest, TakesOverAWindowMadeMeanwhileWithTheScreenSaverAskedForBeforeIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const VirtualClock clock;
  Engine engine(clock);
  WindowOpening opening("HostTest", Screen::kDefaultSize);
  // As the start-up screen asks while the window is being made. SDL keeps the screen awake of itself, so the wish
  // that shows is to let it sleep.
  Device::SetKeepScreenAwake(false);
  // Takes ownership of the window. A wish made before this must reach it, and a later one takes
  // effect at once.
  Host host(engine, std::move(opening), "icon");
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  Device::SetKeepScreenAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace raxen
