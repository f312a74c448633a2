/*
 * Answers what several dungeon screens ask about a dungeon by its index: name, picture, key icon
 * and keys held. Each call reads the current save data and keeps nothing.
 */
#include "ui/screens/dungeon/dungeon_display.h"

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/format.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

Enum_CurrencyType TicketOf(int index) { return PlayerDataManager::DungeonData().GetCurrencyType(index); }

}  // namespace

std::string DungeonName(int index) { return Localize::GetString(Format("Dungeon_{0}", index)); }

const Sprite* DungeonThumbnail(int index) {
  const AssetManager::Sprites& thumbnails = AssetManager::Instance().DungeonThumbnail;
  // An index without a picture gives null, so a caller must be ready for that.
  return HasIndex(thumbnails, index) ? thumbnails[index] : nullptr;
}

const Sprite* TicketIcon(int index) {
  return AssetManager::Instance().GetSprite(Enum_RewardType::Currency, static_cast<int>(TicketOf(index)));
}

double TicketsHeld(int index) { return PlayerDataManager::CurrencyData().GetAmount(TicketOf(index)); }

void ShowTickets(Text& text, std::string_view pattern, int index) {
  // The amount is read once, so the number and its colour agree. With the pattern "{0}/1", no keys
  // read "0/1" in red.
  const double tickets = TicketsHeld(index);
  text.SetText(Format(pattern, tickets));
  text.SetColor(tickets > 0 ? kit::kText : kit::kBlood);
}

}  // namespace raxen
