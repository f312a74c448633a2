#pragma once

#include "battle/battles/battle_event.h"
#include "framework/game_behaviour.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The small buttons under the currencies; the rarely used ones fold away. It shows only in the ordinary stage fight.
class UI_TopSubMenu final : public GameBehaviour,
                            public GameEventListener<BattleEvent>,
                            public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  void OnClickQuestButton();
  void OnClickCostumeButton();
  void OnClickSleepButton();
  void OnClickOptionButton();
  void OnClickStageSelectButton();
  void OnClickCurrencyButton();
  void TogglePopupMenu();

  void OnGameEvent(BattleEvent e) override;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;

  SceneObject* _popupMenu = nullptr;
  SceneObject* _foldArrow = nullptr;
  SceneObject* _alarmQuest = nullptr;
  SceneObject* _alarmCostume = nullptr;
};

}  // namespace raxen
