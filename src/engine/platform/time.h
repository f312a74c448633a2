#pragma once

#include <cstdint>

namespace raxen {

class Clock;

/// Time as the game sees it. All of it but the calendar stands still within a frame.
class Time {
 public:
  /// Seconds between fixed steps, in game time.
  static constexpr float kFixedDelta = 0.02f;

  /// This frame's length in game time, which slow motion stretches, and in unscaled time.
  static float Delta();
  static float UnscaledDelta();

  /// The sums of those lengths since the run began.
  static double Now();
  static double UnscaledNow();

  /// Real seconds since the run began, pauses and suspensions included.
  static double RealNow();

  /// The device's calendar, in seconds since 1970 UTC.
  static double UnixNow();

  static int64_t FrameCount();

  /// Game seconds for each real second. A change holds from the next frame.
  static float Scale();
  static void SetScale(float scale);

  /// How many pictures a second the window shows at most.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Engine;

  static void Start(const Clock& clock);
  static void SetRealNow(double seconds);
  static void BeginFrame(double length);
};

}  // namespace raxen
