#pragma once

#include <vector>

#include "framework/singleton_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;

/// Shows what the hero earned while the player was away. It is not on the popup stack.
class UI_Popup_OfflineReward final : public SingletonBehaviour<UI_Popup_OfflineReward> {
 public:
  void Layout(kit::Node root);

  /// An empty list or a negative time opens nothing.
  void Open(const std::vector<Reward>& rewards, int second);
  void Open();
  void Refresh();

  /// Ignored for the first moment, so that the touch which brought the game back does not dismiss it.
  void Close();

 private:
  void OnCreate() override;
  void OnFrame() override;

  SceneObject* _contentTransform = nullptr;
  std::vector<UI_RewardSlot*> _rewardCells;
  Text* _txtOfflineTime = nullptr;
  Button* _btnClose = nullptr;
  std::vector<Reward> _rewardDatas;
  int _second = 0;
  float _timer = 0;
};

}  // namespace raxen
