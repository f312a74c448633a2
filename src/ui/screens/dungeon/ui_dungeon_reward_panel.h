#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;

/// A well of rewards, in the enter popup and in the result popup.
class UI_DungeonEnterPopup_RewardPanel final : public GameBehaviour {
 public:
  /// A preview shows the kinds of reward without their amounts.
  enum class Kind { Preview, Earned };

  explicit UI_DungeonEnterPopup_RewardPanel(Kind kind) : _kind(kind) {}

  void Layout(kit::Node root);

  /// Takes over the cells that lie in the panel already, once.
  void InitSlot();
  void Refresh(const std::vector<Reward>& rewards);
  void Open(const std::vector<Reward>& rewards) { Refresh(rewards); }
  void Close() { Refresh({}); }

 private:
  Kind _kind;
  SceneObject* _contentTransform = nullptr;
  std::vector<UI_RewardSlot*> _rewardCells;
  bool _slotInited = false;
};

}  // namespace raxen
