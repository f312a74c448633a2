/*
 * Words the game's log messages, with an object's name or a logger's tag added, and passes them to
 * raxen::Log.
 */
#include "framework/debug.h"

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace raxen {

void Debug::LogException(const std::exception& exception, const SceneObject& context) {
  raxen::Log::Write(LogLevel::Exception, About(context, exception.what()));
}

bool Debug::IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string Debug::About(const SceneObject& context, Text message) {
  return Format("{0} ({1})", message, context.Name());
}

TLog::TLog(std::string_view sTag, bool logEnable) : _sTag(sTag), _isLogEnabled(logEnable) {
  raxen::Log::SetEnabled(logEnable);
}

void TLog::Log(std::string_view msg) const {
  if (_isLogEnabled) Debug::Log(Tagged(msg));
}

void TLog::LogError(std::string_view msg) const { Debug::LogError(Tagged(msg)); }

std::string TLog::Tagged(std::string_view msg) const {
  // TLog has a virtual destructor, so typeid sees the actual class and a derived logger is tagged
  // with its own name.
  return Format("{0}: {1}", _sTag.empty() ? TypeName(typeid(*this)) : _sTag, msg);
}

}  // namespace raxen
