#pragma once

#include "framework/singleton_behaviour.h"

namespace raxen {

class Renderer;
struct BlackoutPreset;

/// Fades the view to a colour and back, either behind the fighters or over them.
class BlackoutManager final : public SingletonBehaviour<BlackoutManager> {
 public:
  /// Replaces the running blackout, leaving nothing of it. The preset must outlast it.
  void PlayBlackOut(const BlackoutPreset& preset);

  /// The blackout that hides a switch of battles.
  void OnBattleFinish();

  Renderer* BehindBackground = nullptr;
  Renderer* FrontBackground = nullptr;

 private:
  void OnAttach() override;
  Task<> BlackOut(const BlackoutPreset* preset);
  Task<> Fade(Color color, float from, float to, float seconds);

  Renderer* _targetBackground = nullptr;
  Routine _blackout;
};

}  // namespace raxen
