#pragma once

#include <string_view>

#include "ui/kit/binding.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// An AUTO button that lights up, under the name of what it uses for the player.
kit::Node AddAutoToggle(kit::Node parent, kit::Field<Toggle> field, std::string_view nameKey,
                        kit::Handler<bool> onChange);

}  // namespace raxen
