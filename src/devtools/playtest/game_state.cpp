/*
 * Describes the running game as JSON for scripts: one function gives its state, the other its
 * visible widgets. Both only read, and build a fresh value at each call. Singletons are asked for
 * with TryGetInstance, so a script may look before the battle or the saves exist and finds null
 * there.
 */
#include "devtools/playtest/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_query.h"
#include "framework/inhouse/enum_utils.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

using nlohmann::json;

namespace {

json DescribeBattle() {
  const BattleManager* manager = BattleManager::TryGetInstance();
  const Battle* battle = manager != nullptr ? manager->CurrentBattle() : nullptr;
  // The null pointer turns into a JSON null.
  if (battle == nullptr) return nullptr;

  PlayerObject& hero = *manager->PlayerObject();
  const RaxenAbility& raxen = *hero.GetAbility<RaxenAbility>();
  json state = {{"type", EnumUtils::ToEnumString(battle->BattleType())},
                {"level", battle->Level()},
                {"state", EnumUtils::ToEnumString(manager->BattleState())},
                {"id", manager->BattleID()},
                {"health", hero.HealthPercent()},
                {"gauge", raxen.CurrentGauge()},
                {"raxen", raxen.IsRaxenMode()}};
  // Kills and phase exist for wave battles alone; in other battles the two keys are missing, not
  // null.
  if (const auto* stage = dynamic_cast<const WaveBattle*>(battle)) {
    state["kills"] = stage->MonsterkillCount;
    // A boss challenge is asked about first, so it wins when both tests hold.
    state["phase"] = stage->IsBossChallenge() ? "boss" : stage->IsBossTime() ? "miniBoss" : "waves";
  }
  return state;
}

}  // namespace

json DescribeGameState() {
  json state = {{"scene", Scenes::ActiveName()}, {"battle", DescribeBattle()}, {"saves", nullptr}, {"stat", nullptr}};
  const auto* store = PlayerDataManager::TryGetInstance();
  // Until the store is ready, "saves" and "stat" stay null.
  if (store == nullptr || !store->IsReady()) return state;

  const PlayerDataContainer& player = PlayerDataManager::PlayerDataContainer();
  // Each part is parsed from its stored text into real JSON, so that a path can reach the fields
  // inside it.
  for (const eDataType type : kPartTypes) state["saves"][ToStorageKey(type)] = json::parse(player.Find(type)->ToJson());
  for (int index = 0; index < static_cast<int>(Enum_StatType::Count); ++index) {
    const auto type = static_cast<Enum_StatType>(index);
    state["stat"][EnumUtils::ToEnumString(type)] = player.Stat[type];
  }
  return state;
}

json DescribeScreen() {
  json widgets = json::array();
  for (const VisibleWidget& widget : WidgetQuery::Visible()) {
    if (!widget.isNotable) continue;
    // Engine points count up from the bottom and the result counts down from the top. On a screen
    // 1000 high, a widget from y 700 to 900 gets top 1000 - 900 = 100 and height 200.
    const Rect& rect = widget.screenRect;
    widgets.push_back({{"path", widget.path},
                       {"text", widget.text},
                       {"rect",
                        {std::lround(rect.min.x), std::lround(Screen::Size().y - rect.max.y), std::lround(rect.Width()),
                         std::lround(rect.Height())}},
                       {"interactable", widget.interactable}});
  }
  return widgets;
}

}  // namespace raxen
