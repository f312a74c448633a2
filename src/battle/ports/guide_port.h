#pragma once

#include "engine/core/port.h"

namespace raxen {

/// What the battles ask of the guide flows. This base has none.
class BattleGuidePort {
 public:
  virtual ~BattleGuidePort() = default;

  virtual bool IsGuideProgressing() { return false; }
  virtual void TryStartGuide(bool /*isAutoClear*/) {}
};

inline BattleGuidePort& BattleGuide() { return Port<BattleGuidePort>::Get(); }

}  // namespace raxen
