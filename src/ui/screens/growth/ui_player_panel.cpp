/*
 * Opens a tab: gives the hub's bar its currencies, picks the bottom strip, then shows the panel
 * itself.
 */
#include "ui/screens/growth/ui_player_panel.h"

#include "ui/framework/ui_currency.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {

void UI_Player_Panel::Open() {
  UI_Player& hub = UI_Player::Instance();
  hub.UICurrency->InitializeCurrencySlot(_currencies);
  hub.SetActiveBottomPromotionInfo(_strip == Strip::Promotion);
  Object().SetActive(true);
}

}  // namespace raxen
