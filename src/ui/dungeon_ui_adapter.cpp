#include "ui/dungeon_ui_adapter.h"

#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"

namespace raxen {

void DungeonUiAdapter::OpenExitPopup(int index, double score, const std::vector<Reward>& rewards, bool isClear,
                                     int floor) {
  if (auto* popup = UI_Dungeon_ExitPopup::TryGetInstance()) popup->Open(index, score, rewards, isClear, floor);
}

void DungeonUiAdapter::OpenPromotionClear() {
  if (auto* popup = UI_Popup_Promotion_Clear::TryGetInstance()) popup->Open();
}

void DungeonUiAdapter::OpenPromotion(bool openPopup) {
  if (auto* screen = UI_Player::TryGetInstance()) screen->OpenPromotion(openPopup);
}

}  // namespace raxen
