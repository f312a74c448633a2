#pragma once

#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The base of a list's slot, which shows one datum. For a spec row, T is a pointer to it.
template <class T>
class UI_BaseSlot : public GameBehaviour {
 public:
  /// Stores the datum and draws the slot from it.
  virtual void Init(T data) = 0;

 protected:
  T _data{};
};

}  // namespace raxen
