#pragma once

#include "engine/widgets/control.h"

namespace raxen {

/// The plainest control: a tap raises OnClick.
class Button : public Control {};

}  // namespace raxen
