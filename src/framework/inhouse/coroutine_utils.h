#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace raxen {

/// The component that CoroutineUtils runs its routines on.
class CoroutineBehaviour final : public Component {};

/// Routines for code that has no component of its own. Their host outlives scene loads, and nothing here stops them.
class CoroutineUtils {
 public:
  /// Makes the host. The app calls it before the first scene; failing that, the first routine does.
  static void RuntimeInit();
  static bool IsValid();

  static Routine StartCoroutine(Task<> routine);

  /// Both call back at once when there is nothing to wait for. The callback may be empty.
  static void CallWaitForCondition(std::function<bool()> condition, Action callback);
  static void CallWaitForSeconds(float seconds, Action callback);
};

}  // namespace raxen
