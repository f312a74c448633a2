/*
 * Converts between calendar dates, ISO text and seconds since 1970, the one value that a DateTime
 * stores. New values go through FromUnixTime, whose clamp keeps them within the supported years.
 * TryParseIso checks the shape and then the ranges before it calls the constructor, which checks
 * nothing itself.
 */
#include "framework/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "framework/format.h"

namespace raxen {
namespace {

std::chrono::sys_days DayOf(std::int64_t unixTime) {
  // Rounds down, not towards zero: second -1 belongs to 31 December 1969, where a plain division
  // would give 1 January 1970.
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixTime)));
}

std::chrono::year_month_day CalendarDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

/// True when `text` starts like `shape`, in which a "9" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text.substr(0, shape.size()), shape, [](char actual, char wanted) {
    return wanted == '9' ? actual >= '0' && actual <= '9' : actual == wanted;
  });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
  int number = 0;
  // A start beyond the end gives 0, which is how a date alone becomes midnight.
  if (start < text.size()) std::from_chars(&text[start], &text[start] + length, number);
  return number;
}

}  // namespace

// Parts that are too large carry over: hour 24 is midnight of the next day, and 31 April becomes 1
// May.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
  *this = FromUnixTime(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixTime(std::int64_t seconds) {
  DateTime time;
  time._unixTime = std::clamp(seconds, kEarliest, kLatest);
  return time;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  constexpr std::string_view kDate = "9999-99-99";
  // Only a text of exactly ten characters may lack the time, so "2024-05-01T10" is refused.
  if (!HasShape(text, text.size() == kDate.size() ? kDate : "9999-99-99T99:99:99")) return std::nullopt;

  const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
  // The calendar has a year 0, so it is ruled out separately; otherwise the clamp would turn it
  // into the start of year 1.
  if (year < 1 || !CalendarDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToIsoString() const {
  return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(std::chrono::year_month_day(DayOf(_unixTime)).year()); }

int DateTime::Month() const {
  return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(_unixTime)).month()});
}

int DateTime::Day() const { return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(_unixTime)).day()}); }

DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<raxen::DayOfWeek>(std::chrono::weekday(DayOf(_unixTime)).c_encoding());
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  constexpr std::int64_t kWholeRange = kLatest - kEarliest;
  // Limiting the step first keeps the sum from overflowing. Nothing is lost, as a step of the
  // whole range reaches either end from anywhere.
  return FromUnixTime(_unixTime + std::clamp(seconds, -kWholeRange, kWholeRange));
}

DateTime DateTimeExtension::GetNextDayOfWeek(DateTime dt, DayOfWeek dow) {
  // From Friday (5) to Monday (1) is -4, and 7 more makes 3 days ahead.
  const int ahead = static_cast<int>(dow) - static_cast<int>(dt.DayOfWeek());
  return dt.Date().AddDays(ahead > 0 ? ahead : ahead + 7);
}

}  // namespace raxen
