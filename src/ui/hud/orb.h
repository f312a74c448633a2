#pragma once

#include <string_view>

#include "ui/kit/binding.h"
#include "ui/kit/node_fwd.h"

// The glass orbs of the hero's health and rage. Each is laid out from back to front: bowl, liquids, glass.

namespace raxen {

inline constexpr float kOrbSize = 204;

void AddOrbBowl(kit::Node orb);

/// An image whose fill level is the height of a rolling surface. It is empty at first.
void AddOrbLiquid(kit::Node orb, std::string_view sprite, kit::Field<Image> field);

/// The emblem that floats in the orb, under the gloss and the gold rim.
void AddOrbGlass(kit::Node orb, std::string_view emblem, float emblemSize);

}  // namespace raxen
