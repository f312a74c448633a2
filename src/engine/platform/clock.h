#pragma once

#include <atomic>

namespace raxen {

/// The one source of time. Safe to read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some fixed moment. Never goes back, and keeps counting while the machine is suspended.
  virtual double Seconds() const = 0;

  /// The device's calendar, in seconds since 1970 UTC. The user can set it to anything.
  virtual double UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  double UnixSeconds() const override;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
 public:
  /// Wednesday 2025-01-01, 12:00 UTC.
  static constexpr double kDefaultStart = 1735732800;

  explicit VirtualClock(double unixStart = kDefaultStart) : _unixStart(unixStart) {}

  void Advance(double seconds) { _seconds = _seconds + seconds; }
  double Seconds() const override { return _seconds; }
  double UnixSeconds() const override { return _unixStart + _seconds; }

 private:
  const double _unixStart;
  std::atomic<double> _seconds = 0;
};

}  // namespace raxen
