#pragma once

#include "framework/debug.h"

namespace raxen {

/// The tagged and coloured log of the in-house libraries.
class EFDebug {
 public:
  static void Log(std::string_view msg) { Debug::LogFormat("[EFDebug_Log] : <color=green>{0}</color>", msg); }
  static void LogWarning(std::string_view msg) {
    Debug::LogWarningFormat("[EFDebug_LogWarning] : <color=yellow>{0}</color>", msg);
  }
  static void LogError(std::string_view msg) {
    Debug::LogErrorFormat("[EFDebug_LogError] : <color=red>{0}</color>", msg);
  }
  static void LogException(const std::exception& e) { Debug::LogException(e); }
  static void LogException(const std::exception& e, const SceneObject& context) { Debug::LogException(e, context); }

  /// States an expectation for the reader; it is never checked.
  static void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
};

}  // namespace raxen
