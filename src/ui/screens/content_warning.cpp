/*
 * Opens a warning and returns true if the current battle's type lies in a given range; otherwise
 * just returns false.
 */
#include "ui/screens/content_warning.h"

#include "battle/battles/battle_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_popup_ok.h"

namespace raxen {

bool WarnIfAwayFromTheStages() {
  const Enum_BattleType battle = BattleManager::Instance().CurrentBattleType();
  // Both ends belong to the range, which relies on the enum's order.
  if (battle < Enum_BattleType::Promotion || battle > Enum_BattleType::TowerDungeon) return false;
  UI_Popup_OK::Instance().Open(Localize::GetString("UIPopup_Content_Warning"),
                               Localize::GetString("UIPopup_Content_Warning_Desc"));
  return true;
}

}  // namespace raxen
