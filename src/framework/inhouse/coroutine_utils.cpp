/*
 * Runs routines on one host component, which is created on demand, kept across scenes and
 * remembered through a per-run handle. The two waiting calls start a routine only when there is
 * something to wait for.
 */
#include "framework/inhouse/coroutine_utils.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"

namespace raxen {
namespace {

struct RoutineHost {
  Handle<CoroutineBehaviour> behaviour;
};

// The parameters are taken by value, so the coroutine owns them while it is suspended.
Task<> CallWhen(std::function<bool()> condition, Action callback) {
  while (!condition()) co_await NextFrame();
  if (callback) callback();
}

Task<> CallAfter(float seconds, Action callback) {
  co_await WaitSeconds(seconds);
  if (callback) callback();
}

}  // namespace

void CoroutineUtils::RuntimeInit() {
  // An existing host is kept, which lets StartCoroutine call this every time.
  if (IsValid()) return;
  SceneObject& object = SceneObject::Create("CoroutineBehaviour");
  object.KeepAcrossScenes();
  PerRun<RoutineHost>().behaviour = &object.AddComponent<CoroutineBehaviour>();
}

bool CoroutineUtils::IsValid() { return static_cast<bool>(PerRun<RoutineHost>().behaviour); }

Routine CoroutineUtils::StartCoroutine(Task<> routine) {
  RuntimeInit();
  return PerRun<RoutineHost>().behaviour->StartRoutine(std::move(routine));
}

void CoroutineUtils::CallWaitForCondition(std::function<bool()> condition, Action callback) {
  if (!condition()) {
    StartCoroutine(CallWhen(std::move(condition), std::move(callback)));
  } else if (callback) {
    callback();
  }
}

void CoroutineUtils::CallWaitForSeconds(float seconds, Action callback) {
  // Zero, a negative number and NaN all fail this test and call back at once.
  if (seconds > 0) {
    StartCoroutine(CallAfter(seconds, std::move(callback)));
  } else if (callback) {
    callback();
  }
}

}  // namespace raxen
