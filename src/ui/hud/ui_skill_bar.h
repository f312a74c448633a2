#pragma once

#include <vector>

#include "battle/battles/battle_event.h"
#include "framework/game_behaviour.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_SkillBarIcon;

/// The equipped skills of one kind, an icon for each slot of the current preset.
class SkillIconRow : public GameBehaviour,
                     public GameEventListener<RefreshEvent>,
                     public GameEventListener<BattleEvent> {
 public:
  void Layout(kit::Node root);
  void RefreshSkillBarIcons();
  void OnGameEvent(RefreshEvent e) override;
  void OnGameEvent(BattleEvent e) override;

 protected:
  explicit SkillIconRow(bool isPassive) : _isPassive(isPassive) {}

 private:
  void OnCreate() override;
  void OnStart() override { RefreshSkillBarIcons(); }

  bool _isPassive;
  std::vector<UI_SkillBarIcon*> _skillBarIcons;
};

class UI_ActiveSkillBar final : public SkillIconRow {
 public:
  UI_ActiveSkillBar() : SkillIconRow(false) {}
};

class UI_PassiveSkillBar final : public SkillIconRow {
 public:
  UI_PassiveSkillBar() : SkillIconRow(true) {}
};

/// The skills' corner of the HUD: both rows of icons, the switch between presets and the auto-skill toggle.
class UI_SkillBar final : public Component, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Refresh();

  /// Refused, with a toast, within five seconds of the last change.
  void OnClickPresetButton(int i);
  void OnToggleAutoSkill(bool isOn);
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Toggle* _toggleAutoSkill = nullptr;
  std::vector<Toggle*> _toggles;
  /// Game time since the last change of preset.
  float _timer = 99;
};

}  // namespace raxen
