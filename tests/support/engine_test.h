#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"

namespace raxen {

/// A fresh engine on a virtual clock at 60 frames a second. An error in the log fails the test unless the test takes
/// it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  /// A T on a new object of its own.
  template <class T, class... Args>
  static T& Spawn(Args&&... args) {
    return SceneObject::Create(TypeName<T>()).template AddComponent<T>(std::forward<Args>(args)...);
  }

 private:
  std::vector<std::string> _errors;

 protected:
  VirtualClock clock;
  Engine engine{clock};
};

}  // namespace raxen
