#pragma once

#include <string>

#include "ui/kit/node_fwd.h"

namespace raxen {

struct Sprite;

// What the dungeon screens all show of the dungeon at `index`.

std::string DungeonName(int index);
const Sprite* DungeonThumbnail(int index);
const Sprite* TicketIcon(int index);
double TicketsHeld(int index);

/// Writes the tickets held into `pattern`, in red when there are none.
void ShowTickets(Text& text, std::string_view pattern, int index);

}  // namespace raxen
