#pragma once

#include "battle/battles/battle_event.h"
#include "battle/characters/monster_event.h"
#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class WaveBattle;

/// The stage's title, the kills towards its mini-boss, and the button that challenges its boss. It gives way while
/// either of them is on the field.
class UI_StageBossGauge final : public SingletonBehaviour<UI_StageBossGauge>,
                                public GameEventListener<BattleEvent>,
                                public GameEventListener<MonsterEvent> {
 public:
  void Layout(kit::Node root);

  void Refresh();
  void Hide() { SafeSetActive(false); }

  /// Marks the challenge button until it is next tapped.
  void ShowTutorialChallengeButton() { _tutorialOnClear->SetActive(true); }
  void OnClickChallengeButton();

  void OnGameEvent(BattleEvent e) override;
  void OnGameEvent(MonsterEvent e) override;

 private:
  void OnCreate() override;
  void ShowTitle();

  Slider* _bossGaugeSlider = nullptr;
  Text* _bossGaugeAmountText = nullptr;
  Button* _bossChallengeButton = nullptr;
  Text* txtTitleStage = nullptr;
  SceneObject* _tutorialOnClear = nullptr;
  WaveBattle* _waveBattle = nullptr;
};

/// Two lines of fixed text over the battle, for a scene that wants a caption. The game's own leaves them empty.
class UI_BattleTitle final : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Refresh() {}
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }

  Text* _stageText = nullptr;
  Text* _waveText = nullptr;
};

}  // namespace raxen
