#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace raxen {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Until a sink is set, warnings and worse go to standard error. Main thread only.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

  /// Logs the exception being handled, whatever its type. Call it inside a catch block.
  static void CurrentException();

  static void SetSink(Sink sink);
  static void WriteToStandardError(LogLevel level, std::string_view message);

  /// The switch for the whole application. Exceptions are logged even while it is off.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

/// Runs a callback so that an exception from it is logged and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace raxen
