#pragma once

#include <string>

#include "ui/kit/node_fwd.h"

namespace raxen {

struct SpecEquipment;

void ShowItemName(Text& text, const SpecEquipment& item);

/// A stat's fraction as a whole percentage: 0.25 is "25%".
std::string PercentText(float fraction);

}  // namespace raxen
