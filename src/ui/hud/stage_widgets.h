#pragma once

#include "battle/battles/battle_event.h"

namespace raxen {

class GameBehaviour;

/// For the widgets of the ordinary stage fight: as a battle begins, shows `widget` in a stage, and hides it in a boss
/// fight and in every other battle.
void ShowInStageFightOnly(GameBehaviour& widget, BattleEvent e);

}  // namespace raxen
