#pragma once

#include <span>
#include <vector>

#include "framework/game_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// One reward: its icon on its grade's frame, with its stars and its amount.
class UI_RewardSlot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  /// A reward of nothing hides the cell.
  void Init(const Reward& reward);
  void Close() { Object().SetActive(false); }

  /// For a cell that only says what kind of reward there is to win.
  void HideAmount();

  /// Shows `rewards` in `cells`, making more of them below `parent` when needed and hiding those left over.
  static void Fill(std::vector<UI_RewardSlot*>& cells, SceneObject& parent, std::span<const Reward> rewards);

 private:
  void Draw(const Reward& reward);

  Image* _imgFrame = nullptr;
  Image* _imgIcon = nullptr;
  Image* _imgIconClass = nullptr;
  Text* _txtCount = nullptr;
  std::vector<Image*> _imgStarList;
};

}  // namespace raxen
