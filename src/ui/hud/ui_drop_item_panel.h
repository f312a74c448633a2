#pragma once

#include <queue>

#include "engine/async/task.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The notice of one drop. It slides in, and leaves by itself.
class UI_DropItemInfo final : public Component {
 public:
  void Layout(kit::Node root);
  void Init(const Reward& dropItemInfo);
  void OnClose() { Object().SetActive(false); }

 private:
  Task<> CloseInTime();

  Image* _dropItemImage = nullptr;
  Text* _dropItemNameText = nullptr;
  Text* _dropItemCountText = nullptr;
  Animator* _animator = nullptr;
};

/// Lists what the kills pay, in a few notices that are used in turn. A burst of drops queues up, and is shown at ten
/// a second.
class UI_DropItemPanel final : public SingletonBehaviour<UI_DropItemPanel> {
 public:
  void Layout(kit::Node root);
  void AddDropItemInfo(const Reward& reward) { _dropItemInfos.push(reward); }

  /// Shows the oldest waiting drop in a free notice, or else in the oldest one.
  void ShowDropItemInfo();

 private:
  void OnStart() override;
  Task<> Pump();

  std::queue<Reward> _dropItemInfos;
};

}  // namespace raxen
