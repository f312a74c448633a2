#pragma once

#include "engine/core/signal.h"

namespace raxen {

class Clock;

/// The moments of a frame at which the engine's services work. The whole frame runs:
/// Begin, Input, starts, fixed steps, frame steps, routines, Animate, late steps, Late, end-of-frame routines,
/// destruction, scene loads.
enum class FramePhase {
  /// Answers from outside arrive.
  Begin,
  /// Pointer events are routed to the widgets.
  Input,
  /// Tweens and animations advance.
  Animate,
  /// Everything has moved.
  Late,
};

/// One run of the game's logic. It knows no window and draws nothing: the host or a script feeds Input, calls Tick and
/// draws when it likes. There is one at a time; its end destroys all objects, routines and PerRun state.
class Engine {
 public:
  explicit Engine(const Clock& clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Catches up with the clock. A long interval is cut into several frames, so that the game plays alike at any frame
  /// rate; of a stall, only the end is played. Does nothing while paused.
  void Tick();

  /// Tell the game of a change. Repeating the current state does nothing.
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

  /// Ends the game as closing the window does: focus loss, pause and quit, in that order.
  void Shutdown();

  static Signal<>& On(FramePhase phase);

  /// For services that are not components; raised after the components have been told.
  static Signal<bool>& OnFocus();
  static Signal<bool>& OnPause();
  static Signal<>& OnQuit();

  static bool IsPaused();

  /// Whether the last frame left a picture to draw. One that ended by loading a scene did not: the scene's objects
  /// start only in the next frame, and until then the host keeps the picture that it has.
  bool IsReadyToDraw() const { return !_hasUnstartedScene; }

  /// Asks whoever drives the engine to shut it down after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();

 private:
  void RunFrame(double length);
  double SyncRealTime();

  const Clock& _clock;
  const double _startedAt;
  double _playedUntil = 0;
  double _fixedStepDebt = 0;
  bool _hasFocus = true;
  bool _isShutDown = false;
  bool _hasUnstartedScene = false;
};

}  // namespace raxen
