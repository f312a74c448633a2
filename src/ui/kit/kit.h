#pragma once

// All that a screen and its layout need of the widgets. A screen's header needs only ui/kit/node_fwd.h.

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/node.h"
