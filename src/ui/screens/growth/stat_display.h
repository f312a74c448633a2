#pragma once

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

struct Sprite;

const Sprite* StatIcon(Enum_StatType stat);

/// A rank goes by the name of the grade of the same number.
Enum_ItemGrade RankGrade(int promotionLevel);

/// Writes the hero's rank, in its colour.
void ShowRank(Text& text);

}  // namespace raxen
