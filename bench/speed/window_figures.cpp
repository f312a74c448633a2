/*
 * Measures how quickly the game opens in a window and what memory and processor time it takes,
 * partly against a bare SDL window. MeasureWindow passes each run to InNewProcess, which forks a
 * child, lets it fill a WindowFigures and reads that back through a pipe. In the child, RunGame
 * boots the game, plays, opens the sleep screen and finally gives the engine to a Host for the
 * minimised state. The order matters, because each load is taken in the state that the steps
 * before it left.
 */
#include <SDL.h>
#include <SDL_opengles2.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/game.h"
#include "app/scenes.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/host.h"
#include "engine/platform/time.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/scene/scenes.h"
#include "figures.h"
#include "ui/popups/ui_popup_sleep.h"

namespace raxen {
namespace {

// Seconds taken off the game scene's time before it is judged: a scene reached after 3 s counts as
// 0.75 s and meets the target of 1.
constexpr double kBootPauses = 2.25;
constexpr double kLongestBoot = 30;
constexpr double kSampleSeconds = 4;

/// Times are seconds from the process's start; loads are processor seconds a second.
struct WindowFigures {
  // The fields are plain numbers because InNewProcess sends the struct as raw bytes; a string or a
  // pointer would mean nothing in the parent.
  double firstFrame = 0;
  /// What the first frame sent to the graphics device, which the machine's load does not change.
  double firstFrameMegabytes = 0;
  double gameScene = 0;
  double peakMegabytes = 0;
  double frameRate = 0;
  double playLoad = 0;
  double sleepLoad = 0;
  double minimisedLoad = 0;
};

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB. It is the highest value so far
  // and never falls.
  return usage.ru_maxrss / 1024.0;
}

// Divides the processor time used during the work by the time that passed: 1 processor second
// within 4 seconds gives 0.25. Time spent asleep adds only to the divisor.
double LoadOf(const std::function<void()>& work) {
  const double start = Now();
  const double used = ProcessorSeconds();
  work();
  return (ProcessorSeconds() - used) / (Now() - start);
}

WindowFigures RunEmptyWindow() {
  const double start = Now();
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, static_cast<int>(Screen::kDefaultSize.x),
                                        static_cast<int>(Screen::kDefaultSize.y), SDL_WINDOW_OPENGL);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) throw std::runtime_error(SDL_GetError());
  reinterpret_cast<void (*)(GLbitfield)>(SDL_GL_GetProcAddress("glClear"))(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  // The fields not named here stay 0, so only these two can serve as a divisor in MeasureWindow.
  return {.firstFrame = Now() - start, .peakMegabytes = PeakMegabytes()};
}

/// Paces frames as Host does, which offers no way in between two of them. Returns how many were drawn.
int Play(Engine& engine, Window& window, double seconds) {
  const double end = Now() + seconds;
  int frames = 0;
  // The test comes last, so that even 0 seconds draws one frame; RunGame relies on this for the
  // first frame.
  do {
    const double start = Now();
    engine.Tick();
    window.Paint();
    window.Present();
    ++frames;
    // The wait counts from the frame's start: at 60 frames a second, a frame that took 5 ms sleeps
    // about 11.7 ms more. A late frame gives a negative wait, which returns at once. A rate of 0
    // or less is paced as 60.
    if (Now() < end) Sleep(start + 1.0 / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60) - Now());
  } while (Now() < end);
  return frames;
}

// Host::Run holds this thread until it quits, so a second thread takes the sample and then ends
// the run with a quit event.
double MinimisedLoad(Engine& engine) {
  Host host(engine, "Raxen", "icon");
  // Pumping first brings waiting window events into the queue, where the flush removes them;
  // otherwise they could arrive after the minimise event pushed below.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&minimise);
  double load = 0;
  std::thread watcher([&] {
    // Leaves the host a second to handle the event and settle before the sample begins.
    Sleep(1);
    load = LoadOf([] { Sleep(kSampleSeconds); });
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  host.Run();
  // The join also makes the watcher's write to load visible here, so load needs no lock.
  watcher.join();
  return load;
}

WindowFigures RunGame() {
  const PlaytestOptions options;
  const double start = Now();
  const SystemClock clock;
  // As the game starts up, the window is made while the start-up screen loads.
  WindowOpening opening("Raxen", Screen::kDefaultSize);
  Game game(clock, {options.dataFolder, options.seed, Device::Detect});
  Engine& engine = game.GetEngine();
  WindowFigures figures;
  {
    game.LoadStartUpScene();
    Window window(std::move(opening));
    AudioDevice::Open();
    game.Start();
    // Draws exactly one frame, which ends the time of the first frame.
    Play(engine, window, 0);
    figures.firstFrame = Now() - start;
    figures.firstFrameMegabytes = static_cast<double>(window.Device().ResidentBytes()) / (1 << 20);
    // The scene is checked about every 0.05 s, so the time recorded can be late by about that
    // much.
    while (Scenes::ActiveName() != kGameScene) {
      if (Now() - start > kLongestBoot) throw std::runtime_error("the game did not boot");
      Play(engine, window, 0.05);
    }
    figures.gameScene = Now() - start;
    Play(engine, window, 0);
    DebugOptions::Current().CompleteGuide();
    // These seconds are played but not measured, which keeps the work just after the scene change
    // out of the play load.
    Play(engine, window, kSampleSeconds);
    // The frame rate comes from the same sample as the load: 240 frames in 4 seconds give 60.
    figures.playLoad = LoadOf([&] { figures.frameRate = Play(engine, window, kSampleSeconds) / kSampleSeconds; });
    // Read before the sleep screen opens, so neither that screen nor the second window adds to the
    // peak.
    figures.peakMegabytes = PeakMegabytes();
    UI_Popup_Sleep::Instance().Open();
    Play(engine, window, 1);
    figures.sleepLoad = LoadOf([&] { Play(engine, window, kSampleSeconds); });
  }
  // The block above has destroyed its window by now, so the Host starts without it while the
  // engine lives on.
  figures.minimisedLoad = MinimisedLoad(engine);
  return figures;
}

/// Each run gets a process of its own, so that it loads the graphics driver itself and has its own peak of memory.
WindowFigures InNewProcess(WindowFigures (*run)()) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  WindowFigures figures;
  const pid_t child = fork();
  if (child == 0) {
    figures = run();
    // _exit skips the exit handlers and the buffers copied from the parent. A run that throws
    // never gets here: it leaves through main's handler in the child, with nothing written to the
    // pipe.
    _exit(write(ends[1], &figures, sizeof figures) < 0);
  }
  // The parent must close its own writing end, or the read below would wait forever for a child
  // that died without writing.
  close(ends[1]);
  // The struct is far smaller than what a pipe takes in one piece, so one read gets all of it. A
  // failed child gives 0 bytes, and the run counts as failed.
  const bool isWhole = read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!isWhole) throw std::runtime_error("a windowed run failed");
  return figures;
}

}  // namespace

void MeasureWindow() {
  InNewProcess(RunEmptyWindow);  // Brings the driver into the file cache for both.
  const WindowFigures empty = InNewProcess(RunEmptyWindow);
  const WindowFigures game = InNewProcess(RunGame);
  Report("first frame, ms", game.firstFrame * 1000);
  // Dividing by the empty window's time takes out much of the machine's own speed: 150 ms against
  // 100 ms gives 1.5, which meets 2.
  ReportAtMost("  times an empty window's", game.firstFrame / empty.firstFrame, 2);
  Report("  MB sent to the graphics device", game.firstFrameMegabytes);
  Report("peak memory, MB", game.peakMegabytes);
  ReportAtMost("  times an empty window's", game.peakMegabytes / empty.peakMegabytes, 2.5);
  ReportAtMost("game scene, s beyond the boot's pauses", game.gameScene - kBootPauses, 1);
  Report("play, frames a second", game.frameRate);
  Report("play, % of a core", game.playLoad * 100);
  // Relative to play, not to a core: a sleep load of 0.03 against a play load of 0.4 gives 7.5,
  // which meets 10.
  ReportAtMost("sleep screen, % of play", game.sleepLoad / game.playLoad * 100, 10);
  ReportAtMost("minimised, % of a core", game.minimisedLoad * 100, 2);
}

}  // namespace raxen
