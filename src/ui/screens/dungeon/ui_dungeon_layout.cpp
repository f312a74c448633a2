/*
 * Builds the dungeon list screen, with the currency display in its corner and a growing row that
 * becomes the parent of the panels made from the prefab set here.
 */
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon.h"
#include "ui/screens/dungeon/ui_dungeon_panel.h"

namespace raxen {

void UI_DungeonPanelController::Layout(kit::Node root) {
  root.Grow().AsRow().Bind(FIELD(_panelTransform));
  _panelPrefab = kit::PrefabOf<UI_DungeonPanel>();
}

void UI_Dungeon::Layout(kit::Node root) {
  auto screen = root.Screen("UIDungeon_Title", HANDLER(Close));
  screen.Corner().Part(FIELD(_uiCurrency));
  screen.Part(FIELD(_uiDungeonPanelController));
}

}  // namespace raxen
