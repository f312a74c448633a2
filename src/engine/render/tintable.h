#pragma once

#include "engine/core/math.h"

namespace raxen {

/// A component with a colour or an opacity that animations can drive without knowing what it is.
class Tintable {
 public:
  virtual Color Tint() const = 0;
  virtual void SetTint(Color tint) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace raxen
