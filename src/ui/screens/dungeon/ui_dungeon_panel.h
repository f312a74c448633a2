#pragma once

#include <functional>
#include <vector>

#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;

/// One dungeon in the list: its picture, what it pays, its keys, and what opens it while it is locked.
class UI_DungeonPanel final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  void Initialize(int index);
  void Refresh();
  void OnClicked();

  /// Takes the dungeon's index when the enter button is pressed.
  std::function<void(int)> Delegate;

 private:
  Image* _imgThumbnail = nullptr;
  Text* _txtThumbnailTitle = nullptr;
  Text* _txtThumbnailDescription = nullptr;
  std::vector<UI_RewardSlot*> _rewardCells;
  Image* _imgCurrencyImage = nullptr;
  Text* _txtCurrencyAmount = nullptr;
  SceneObject* _onLockObj = nullptr;
  Text* _txtUnlockCondition = nullptr;
  Button* _btnEnter = nullptr;
  SceneObject* _alarm = nullptr;
  int _index = 0;
};

}  // namespace raxen
