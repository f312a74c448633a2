#pragma once

#include "battle/characters/player_states.h"

namespace raxen {

class ToolAbility;

/// Stands still, whatever is near.
class Tool_PlayerIdleState final : public PlayerState<NormalState> {
 public:
  using PlayerState::PlayerState;

  void Enter() override;
};

/// Sets out as in the game, and then runs on past everything.
class Tool_PlayerRunState final : public PlayerRunState {
 public:
  using PlayerRunState::PlayerRunState;

  void LogicUpdate(float deltaTime) override;
};

/// Plays the selected swing once, or swing after swing, with its camera effects. It hits nothing.
class Tool_PlayerAttackState final : public PlayerState<CoroutineState> {
 public:
  using PlayerState::PlayerState;

  void Init() override;
  Task<> Enter_Coroutine() override;

 private:
  /// Null when the weapon has no such swing.
  const AttackPreset* ChoosePreset();
  Task<> Preview(const AttackPreset* preset);

  ToolAbility* _tool = nullptr;
};

/// Shows nothing, and lasts until another state is chosen.
class Tool_PlayerSkillState final : public PlayerState<CoroutineState> {
 public:
  using PlayerState::PlayerState;

  Task<> Enter_Coroutine() override;
};

}  // namespace raxen
