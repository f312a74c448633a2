#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace raxen {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and a time of day, to the second and without a zone; the game reads it as UTC. It runs from the
/// year 1, which is also its default, to the year 9999, and stops at those ends.
class DateTime {
 public:
  static constexpr std::int64_t kSecondsPerDay = 86400;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixTime(std::int64_t seconds);

  /// Reads "2024-05-01T00:00:00" or a date alone. Fractions of a second and a zone after the time are ignored.
  static std::optional<DateTime> TryParseIso(std::string_view text);
  std::string ToIsoString() const;

  std::int64_t UnixTime() const { return _unixTime; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return SecondOfDay() / 3600; }
  int Minute() const { return SecondOfDay() / 60 % 60; }
  int Second() const { return SecondOfDay() % 60; }
  raxen::DayOfWeek DayOfWeek() const;

  /// Midnight at the start of this day.
  DateTime Date() const { return FromUnixTime(_unixTime - SecondOfDay()); }
  DateTime AddSeconds(std::int64_t seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }

  auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kEarliest = -62135596800;
  static constexpr std::int64_t kLatest = 253402300799;

  int SecondOfDay() const { return static_cast<int>((_unixTime - kEarliest) % kSecondsPerDay); }

  std::int64_t _unixTime = kEarliest;
};

class DateTimeExtension {
 public:
  /// Midnight of the first `dow` after `dt`'s date; a week on when that date is itself a `dow`.
  static DateTime GetNextDayOfWeek(DateTime dt, DayOfWeek dow);
};

}  // namespace raxen
