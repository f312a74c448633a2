/*
 * Drives the game: Tick turns the real time since the last call into one or more frames, and
 * RunFrame takes each through input, fixed steps, the frame step, animation and the late step.
 * Signals and the pause and quit flags are per-run state behind static functions, while the clock
 * readings belong to the Engine object.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/per_run.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace raxen {
namespace {

constexpr double kUsualFrame = 1.0 / 60;
constexpr double kLongestCatchUp = 0.25;

struct EngineState {
  // Sized by Late, which must stay the highest phase, or On would index past the end.
  std::array<Signal<>, static_cast<size_t>(FramePhase::Late) + 1> phases;
  Signal<bool> onFocus;
  Signal<bool> onPause;
  Signal<> onQuit;
  bool isPaused = false;
  bool isQuitRequested = false;
};

EngineState& State() { return PerRun<EngineState>(); }

}  // namespace

Engine::Engine(const Clock& clock) : _clock(clock), _startedAt(clock.Seconds()) {
  detail::EndRun();  // Whatever was touched while no engine ran.
  Time::Start(clock);
}

Engine::~Engine() {
  Scheduler::Get().StopAll();
  World::Get().DestroyScene(true);
  // Catches whatever was started while the scene was being destroyed. EndRun must come last, as it
  // deletes state that the steps before it use.
  Scheduler::Get().StopAll();
  detail::EndRun();
}

void Engine::Tick() {
  if (IsPaused()) return;
  const double now = SyncRealTime();
  // The mark moves to now even when the time is cut, so anything beyond a quarter of a second is
  // dropped and not made up later.
  const double elapsed = std::min(now - std::exchange(_playedUntil, now), kLongestCatchUp);
  // 0.05 seconds give 3 frames of 1/60. 0.007 seconds round to 0, so the minimum makes one short
  // frame.
  const int frames = std::max(1, static_cast<int>(std::lround(elapsed / kUsualFrame)));
  const double length = elapsed / frames;
  for (int left = frames - 1; left >= 0; --left) {
    // Each frame sees its own moment: with three frames, two lengths before now, then one, then
    // now itself.
    Time::SetRealNow(now - left * length);
    RunFrame(length);
  }
}

void Engine::RunFrame(double length) {
  World& world = World::Get();
  Time::BeginFrame(length);
  Input::BeginFrame();
  On(FramePhase::Begin).Raise();
  On(FramePhase::Input).Raise();
  // What is left below one fixed step carries over, so a short frame may run no step and a long
  // one several.
  for (_fixedStepDebt += Time::Delta(); _fixedStepDebt >= Time::kFixedDelta; _fixedStepDebt -= Time::kFixedDelta) {
    world.RunStep(Component::kFixedStep);
  }
  world.RunStep(Component::kFrameStep);
  Scheduler::Get().Resume(ResumePoint::AfterFrameStep);
  On(FramePhase::Animate).Raise();
  world.RunStep(Component::kLateStep);
  On(FramePhase::Late).Raise();
  Scheduler::Get().Resume(ResumePoint::EndOfFrame);
  // Doomed objects go only after the last callbacks of the frame, and a requested scene loads
  // after that.
  world.DestroyDoomed();
  _hasUnstartedScene = Scenes::LoadRequested();
}

double Engine::SyncRealTime() {
  Time::SetRealNow(_clock.Seconds() - _startedAt);
  return Time::RealNow();
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  SyncRealTime();
  if (!hasFocus) Input::Post({InputEvent::Type::PointerCancel});
  World::Get().ForEachActive([=](Component& component) { component.OnApplicationFocus(hasFocus); });
  OnFocus().Raise(hasFocus);
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(State().isPaused, isPaused) == isPaused) return;
  // Moves the mark on pausing and on resuming, so that the first Tick after a ten-second pause
  // does not count those ten seconds as played.
  _playedUntil = SyncRealTime();
  World::Get().ForEachActive([=](Component& component) { component.OnApplicationPause(isPaused); });
  OnPause().Raise(isPaused);
}

void Engine::Shutdown() {
  // Set before any callback runs, so a callback that calls Shutdown again returns here. Components
  // hear of lost focus and pause before they hear of quitting.
  if (std::exchange(_isShutDown, true)) return;
  SetFocus(false);
  SetPaused(true);
  SyncRealTime();
  World::Get().ForEachActive([](Component& component) { component.OnApplicationQuit(); });
  OnQuit().Raise();
}

Signal<>& Engine::On(FramePhase phase) { return State().phases[static_cast<size_t>(phase)]; }
Signal<bool>& Engine::OnFocus() { return State().onFocus; }
Signal<bool>& Engine::OnPause() { return State().onPause; }
Signal<>& Engine::OnQuit() { return State().onQuit; }
bool Engine::IsPaused() { return State().isPaused; }
// Only sets a flag: the frame under way runs to its end, and Tick does not look at it.
void Engine::RequestQuit() { State().isQuitRequested = true; }
bool Engine::IsQuitRequested() { return State().isQuitRequested; }

}  // namespace raxen
