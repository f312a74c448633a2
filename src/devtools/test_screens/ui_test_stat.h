#pragma once

#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/stat.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Tries the hero's speeds in the running fight. They hold until the player's stats are next worked out. The Raxen
/// speeds are kept on a sheet of the screen's own, which the fight does not read.
class UI_TestStat final : public SingletonBehaviour<UI_TestStat>, public GameEventListener<RefreshEvent> {
 public:
  UI_TestStat();

  void Layout(kit::Node root);

  /// Shows or hides the screen.
  void OnClickButton() { SafeSetActive(!Object().ActiveSelf()); }

  void OnChangePlayerAttackSpeed(float value) { Change(*_playerStat, Enum_StatType::AttackSpeed, value); }
  void OnChangePlayerMoveSpeed(float value) { Change(*_playerStat, Enum_StatType::MoveSpeed, value); }
  void OnChangeRaxenAttackSpeed(float value) { Change(_raxenStat, Enum_StatType::AttackSpeed, value); }
  void OnChangeRaxenMoveSpeed(float value) { Change(_raxenStat, Enum_StatType::MoveSpeed, value); }

  void InitCameraSlider();

  void SetAttackMaxSpeed() {}
  void OnChangeAttackMaxSpeed(float /*value*/) {}
  void OnChangeCameraSize(float /*value*/) {}
  void OnChangeCameraZoomType(int /*type*/) {}

  void OnGameEvent(RefreshEvent /*event*/) override { Refresh(); }

 private:
  struct ReadOut {
    void Show(std::string_view pattern, double value) const;

    Slider* slider = nullptr;
    Text* text = nullptr;
  };

  void OnStart() override;
  void Change(Stat& sheet, Enum_StatType type, float value);
  void Refresh();

  ReadOut _attackSpeed;
  ReadOut _moveSpeed;
  ReadOut _raxenAttackSpeed;
  ReadOut _raxenMoveSpeed;
  ReadOut _attackMaxSpeed;
  ReadOut _cameraSize;
  Stat* _playerStat = nullptr;
  Stat _raxenStat;
};

}  // namespace raxen
