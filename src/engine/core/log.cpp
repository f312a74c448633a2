/*
 * Passes each message through Write to a single sink. The sink and the switch are per-run state,
 * so both return to their defaults with the next run.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/per_run.h"

namespace raxen {
namespace {

struct LogState {
  Log::Sink sink = Log::WriteToStandardError;
  bool enabled = true;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const auto& state = PerRun<LogState>();
  if (state.enabled || level == LogLevel::Exception) state.sink(level, message);
}

void Log::CurrentException() {
  try {
    // Rethrows the exception being handled to learn its type. With none being handled, this ends
    // the program.
    throw;
  } catch (const std::exception& exception) {
    Exception(exception);
  } catch (...) {
    Write(LogLevel::Exception, "unknown exception");
  }
}

void Log::SetSink(Sink sink) { PerRun<LogState>().sink = std::move(sink); }

void Log::WriteToStandardError(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) return;
  const char* tag = level == LogLevel::Warning ? "warning" : level == LogLevel::Error ? "error" : "exception";
  // A string_view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%s: %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

bool Log::IsEnabled() { return PerRun<LogState>().enabled; }

void Log::SetEnabled(bool enabled) { PerRun<LogState>().enabled = enabled; }

}  // namespace raxen
