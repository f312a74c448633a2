#pragma once

#include "battle/battles/battle_event.h"
#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The way to the five main screens, each with a red dot while there is something to do on it. It shows only in the
/// ordinary stage fight.
class UI_BottomMenu final : public SingletonBehaviour<UI_BottomMenu>,
                            public GameEventListener<BattleEvent>,
                            public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  void SetGrowthAlarm();
  void SetEquipmentAlarm();
  void SetSkillAlarm();
  void SetDungeonAlarm();
  void SetGachaAlarm();

  void OnClickCharacterButton();
  void OnClickEquipmentButton();
  void OnClickSkillButton();
  void OnClickDungeonButton();
  void OnClickGachaButton();

  void OnGameEvent(BattleEvent e) override;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  SceneObject* _alarmGrowth = nullptr;
  SceneObject* _alarmEquipment = nullptr;
  SceneObject* _alarmSkill = nullptr;
  SceneObject* _alarmDungeon = nullptr;
  SceneObject* _alarmGacha = nullptr;
};

}  // namespace raxen
