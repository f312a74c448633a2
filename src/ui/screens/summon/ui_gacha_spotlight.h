#pragma once

#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;
struct Reward;

/// Fills the reveal's pause on a top grade: the prize rises large over the cards, with its name, and fades again.
class UI_Gacha_Spotlight final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  /// It is gone again within `seconds` of real time.
  void Open(const Reward& reward, float seconds);
  void Close() { Object().SetActive(false); }

 private:
  Task<> Perform(float seconds);
  void OnDeactivate() override;

  CanvasGroup* _canvasGroup = nullptr;
  Image* _imgGlow = nullptr;
  Image* _imgRays = nullptr;
  SceneObject* _prize = nullptr;
  UI_RewardSlot* _rewardSlot = nullptr;
  Text* _txtName = nullptr;
};

}  // namespace raxen
