#pragma once

#include <vector>

#include "framework/singleton_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;

/// Shows what was just granted, until OK or for five seconds. It is not on the popup stack.
class UI_RewardPopup final : public SingletonBehaviour<UI_RewardPopup> {
 public:
  void Layout(kit::Node root);

  /// An empty list opens nothing.
  void Open(const std::vector<Reward>& rewards);
  void Open();
  void Refresh();
  void Close();
  void OnClickOKButton() { Close(); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  SceneObject* _contentTransform = nullptr;
  std::vector<UI_RewardSlot*> _rewardCells;
  Button* _btnOKButton = nullptr;
  std::vector<Reward> _rewardDatas;
  float _timer = 0;
};

}  // namespace raxen
