#pragma once

#include "battle/battles/battle_event.h"
#include "framework/game_event_manager.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

struct SlowPreset;

/// Plays moments of slow motion. It is the only writer of the global time scale.
class SlowManager final : public SingletonBehaviour<SlowManager>, public GameEventListener<BattleEvent> {
 public:
  /// Replaces the running one. A higher `speed` makes it shorter. The preset must outlast it.
  void PlaySlowMotion(const SlowPreset& preset, float speed);
  void OnBattleClear();

  /// No phase of a battle cuts a slow motion short.
  void OnGameEvent(BattleEvent /*event*/) override {}

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  static Task<> SlowMotion(const SlowPreset* preset, float speed);

  Routine _slowMotion;
};

}  // namespace raxen
