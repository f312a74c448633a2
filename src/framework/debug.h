#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/format.h"

namespace raxen {

class SceneObject;

/// The game's way into the engine's log, in every build and with no filter of its own. A `context` adds the name of
/// the object that a message is about.
class Debug {
 public:
  using Text = std::string_view;

  static void Log(Text message) { raxen::Log::Info(message); }
  static void LogWarning(Text message) { raxen::Log::Warning(message); }
  static void LogError(Text message) { raxen::Log::Error(message); }
  static void LogErrorDev(Text message) { LogError(message); }
  static void LogException(const std::exception& exception) { raxen::Log::Exception(exception); }

  static void Log(Text message, const SceneObject& context) { Log(About(context, message)); }
  static void LogWarning(Text message, const SceneObject& context) { LogWarning(About(context, message)); }
  static void LogError(Text message, const SceneObject& context) { LogError(About(context, message)); }
  static void LogException(const std::exception& exception, const SceneObject& context);

  template <class... Args>
  static void LogFormat(Text format, const Args&... args) {
    Log(Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(Text format, const Args&... args) {
    LogWarning(Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(Text format, const Args&... args) {
    LogError(Format(format, args...));
  }

  template <class... Args>
  static void LogFormat(const SceneObject& context, Text format, const Args&... args) {
    Log(Format(format, args...), context);
  }
  template <class... Args>
  static void LogWarningFormat(const SceneObject& context, Text format, const Args&... args) {
    LogWarning(Format(format, args...), context);
  }
  template <class... Args>
  static void LogErrorFormat(const SceneObject& context, Text format, const Args&... args) {
    LogError(Format(format, args...), context);
  }

  /// The world is flat and the lines lie on top of it, so `depthTest` changes nothing.
  static void DrawLine(Vec3 start, Vec3 end, Color color = {}, float duration = 0, bool depthTest = true);
  static void DrawRay(Vec3 start, Vec3 direction, Color color = {}, float duration = 0, bool depthTest = true) {
    DrawLine(start, start + direction, color, duration, depthTest);
  }

  /// States an expectation for the reader; it is never checked.
  template <class... MessageOrContext>
  static void Assert(bool /*condition*/, const MessageOrContext&...) {}

  static raxen::Log Logger() { return {}; }
  static bool IsDebugBuild();

 private:
  static std::string About(const SceneObject& context, Text message);
};

/// A logger that puts its tag before each message. Making one also sets the whole application's log switch.
class TLog {
 public:
  TLog(std::string_view sTag, bool logEnable);
  virtual ~TLog() = default;

  void Log(std::string_view msg) const;

  /// Unlike Log, this does not look at the logger's own switch.
  void LogError(std::string_view msg) const;

  template <class First, class... Rest>
  void Log(std::string_view format, const First& first, const Rest&... rest) const {
    Log(Format(format, first, rest...));
  }
  template <class First, class... Rest>
  void LogError(std::string_view format, const First& first, const Rest&... rest) const {
    LogError(Format(format, first, rest...));
  }

 private:
  /// An empty tag stands for the logger's class name.
  std::string Tagged(std::string_view msg) const;

  std::string _sTag;
  bool _isLogEnabled;
};

}  // namespace raxen
