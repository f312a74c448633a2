#pragma once

#include "framework/game_behaviour.h"

namespace raxen {

/// The base of everything that an ObjectMultiPool keeps.
class MultiPoolItem : public GameBehaviour {
 public:
  /// The copies of this template that the pool makes when it fills itself. The template sets it.
  int PoolAmount = 8;
};

}  // namespace raxen
