#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "ui/kit/binding.h"
#include "ui/kit/node_fwd.h"

// What the bars at the top of the screen share: the stage's kill gauge, the boss's health and each dungeon's bar.

namespace raxen {

class Healthbar;

/// Left of the middle, where there is as much room towards the portrait as towards the currencies.
inline constexpr float kBattleBarX = -50;
/// How far below the top of the screen the bar ends.
inline constexpr float kBattleBarBottom = 132;

/// Puts `root` at the top of the screen, with a title over a slot for the gauge and an emblem at the slot's left end.
/// Returns the slot. `buttonRoom` is left free to its right.
kit::Node LayOutBattleBar(kit::Node root, float width, float buttonRoom, std::string_view emblem,
                          kit::Field<Text> title);

/// The same for a fight that can be given up, with its exit button.
kit::Node LayOutFightBar(kit::Node root, std::string_view emblem, kit::Field<Text> title, kit::Handler<> onExit,
                         kit::Field<SceneObject> exitButton = {});

/// Fills `slot` with a fighter's health and the pale trail of its loss, driven by a Healthbar on `root`. `behind` is a
/// full bar under them, for a fighter who has several.
Healthbar& AddHealthbar(kit::Node root, kit::Node slot, Color color, kit::Field<Image> behind = {});

/// Makes `root` the place of a slim countdown under the bar, on the `line`th line from 0. Returns its gauge.
kit::Node AddSubBar(kit::Node root, int line, std::string_view icon, kit::Field<Slider> gauge, Color color,
                    kit::Field<Text> seconds);

/// Writes the title of the current battle.
void ShowBattleTitle(Text& title);

/// Asks whether to leave the fight. A yes calls `onConfirm` and gives the battle up. The question is withdrawn if
/// the fight comes to its end first.
void AskToGiveUp(Action onConfirm);

}  // namespace raxen
