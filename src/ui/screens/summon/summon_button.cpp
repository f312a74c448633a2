/*
 * Builds the two-line summon buttons and keeps their gem prices up to date. The paid button
 * extends the plain one by filling the row it returns, and ShowGemPrice later writes to the text
 * and button bound there.
 */
#include "ui/screens/summon/summon_button.h"

#include "framework/format.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "ui/kit/kit.h"

namespace raxen {

kit::Node AddSummonButton(kit::Node parent, kit::Tone tone, kit::Field<Button> button, kit::Field<Text> amount,
                          kit::Handler<> onClick) {
  auto lines =
      parent.Button(tone, button, std::move(onClick)).Height(140).Grow().Column(2).Grow().Align(anchor::kCenter);
  lines.Text(kit::Type::Heading, amount);
  return lines.Row(kit::kTightGap).Height(kit::kSmallIcon).Align(anchor::kCenter);
}

void AddPaidSummonButton(kit::Node parent, kit::Field<Button> button, kit::Field<Text> amount, kit::Field<Text> price,
                         kit::Handler<> onClick) {
  // The first line is already in place; what is added to this row becomes the second.
  auto line = AddSummonButton(parent, kit::Tone::Gold, button, amount, std::move(onClick));
  line.Icon("currencies/0", kit::kSmallIcon);
  line.Text(kit::Type::Number, price);
}

void ShowGemPrice(Button& button, Text& text, int price) {
  // One check drives both the colour and the button, so a price shown as too high can't be
  // pressed.
  const bool isEnough = PlayerDataManager::CurrencyData().IsEnough(Enum_CurrencyType::Gem, price);
  text.SetText(Format("{0}", price));
  text.SetColor(ColorValue::GetTextColor(isEnough));
  button.SetInteractable(isEnough);
}

}  // namespace raxen
