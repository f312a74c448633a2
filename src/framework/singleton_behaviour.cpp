/*
 * Logs a surplus singleton by type name, then destroys its object, other components included.
 */
#include "framework/singleton_behaviour.h"

#include "framework/debug.h"

namespace raxen::detail {

void RejectDuplicateSingleton(SceneObject& object, const std::type_info& type) {
  Debug::LogErrorFormat("[X] 싱글톤: {0}의 중복 생성을 시도하고 있습니다.", TypeName(type));
  object.Destroy();
}

}  // namespace raxen::detail
