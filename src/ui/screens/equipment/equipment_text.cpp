/*
 * Turns an item's id and a stat's fraction into text, the id by way of a localization key.
 */
#include "ui/screens/equipment/equipment_text.h"

#include "engine/widgets/text.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {

void ShowItemName(Text& text, const SpecEquipment& item) {
  // Item 7 looks up "Equipment_007".
  Localize::SetLocalizeText(text, Format("Equipment_{0:D3}", item.fieldID));
}

std::string PercentText(float fraction) { return Format("{0:N0}%", fraction * 100); }

}  // namespace raxen
