#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/input.h"
#include "engine/widgets/widget_query.h"

namespace raxen {

class Engine;
class VirtualClock;

/// A player's hand on a game that runs on a virtual clock at 60 frames a second. Every gesture is real input that goes
/// through the real hit test, and takes the frames it needs. Points are pixels from the lower left.
class Finger {
 public:
  Finger(Engine& engine, VirtualClock& clock) : _engine(engine), _clock(clock) {}

  void RunFrames(int count);
  void Wait(double seconds);

  /// Runs until `condition` holds, testing it every `frames` frames. Returns false when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds, int frames = 1);

  /// The visible widget that a query names, with "#N" at its end for the Nth match.
  static std::optional<VisibleWidget> Find(std::string_view query);

  /// Lets a widget that is sliding or growing into place come to rest.
  void LetSettle(std::string_view query);

  /// Where to touch a widget once it is at rest. Throws std::runtime_error when it is missing, hidden or covered.
  Vec2 Reach(std::string_view query);

  void Tap(Vec2 point) { Hold(point, 0); }
  void Tap(std::string_view query) { Tap(Reach(query)); }

  /// Taps where the tutorial's arrow points. Returns false if it asks for no tap.
  bool TapArrowTarget();

  void Hold(Vec2 point, double seconds);
  void PutDown(Vec2 point);
  void Lift();
  /// Lifts the finger once `condition` fails, or after `seconds`.
  void HoldWhile(Vec2 point, const std::function<bool()>& condition, double seconds);
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 point, float notches);
  void Press(Key key);
  void Type(std::string_view text);

 private:
  void Send(InputEvent event);

  Engine& _engine;
  VirtualClock& _clock;
};

}  // namespace raxen
