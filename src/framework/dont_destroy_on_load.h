#pragma once

#include "engine/scene/component.h"

namespace raxen {

/// Keeps its object alive when another scene is loaded.
class DontDestroyOnLoad final : public Component {
 protected:
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace raxen
