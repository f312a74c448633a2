/*
 * Binds ports to the adapters that serve them. Game's constructor calls this before it registers
 * the scenes, so the ports are served by the time one is built.
 */
#include "app/wiring.h"

#include "battle/battle_scene.h"
#include "gamedata/spec/chosen_language.h"
#include "ui/data_ui_adapter.h"
#include "ui/dungeon_ui_adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_hud_adapter.h"
#include "ui/popups/ui_popup_sleep.h"
#include "ui/story/intro_ui_adapter.h"

namespace raxen {

void WirePorts() {
  Port<LanguagePort>::Wire<ChosenLanguage>();
  // Wires the battle and set-skill ports, whose adapters are private to the battle scene's source.
  WireBattlePorts();
  Port<SleepPort>::Wire<SleepAdapter>();
  Port<ScreensPort>::Wire<ScreensAdapter>();
  Port<DataUiPort>::Wire<DataUiAdapter>();
  Port<IntroUiPort>::Wire<IntroUiAdapter>();
  Port<BattleHudPort>::Wire<BattleHudAdapter>();
  Port<DungeonUiPort>::Wire<DungeonUiAdapter>();
}

}  // namespace raxen
