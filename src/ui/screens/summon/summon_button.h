#pragma once

#include "ui/kit/node.h"

namespace raxen {

/// Adds a tall button that says how many draws it gives. Returns its second line, an empty row for the price.
kit::Node AddSummonButton(kit::Node parent, kit::Tone tone, kit::Field<Button> button, kit::Field<Text> amount,
                          kit::Handler<> onClick);

/// The same, in gold and with a price in gems.
void AddPaidSummonButton(kit::Node parent, kit::Field<Button> button, kit::Field<Text> amount, kit::Field<Text> price,
                         kit::Handler<> onClick);

/// Writes a price in gems on a button, which can be pressed only if the player holds that many.
void ShowGemPrice(Button& button, Text& text, int price);

}  // namespace raxen
