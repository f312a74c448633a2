#pragma once

#include <map>
#include <optional>

#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/reward.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_RewardSlot;

/// One suggested item, which a tap equips.
class UI_Toast_Equipment_Type final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void Init(const Reward& reward, Action onClick);
  void OnClick();

 private:
  UI_RewardSlot* _rewardSlot = nullptr;
  std::optional<Reward> _reward;
  Action _onClick;
};

/// Offers the best owned item of each kind that is not the equipped one. It stays while it has an offer.
class UI_Toast_Equipment final : public SingletonBehaviour<UI_Toast_Equipment>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Open(Enum_EquipmentType type);
  void CheckSlotActivation();
  bool CheckAlreadyEquipped(Enum_EquipmentType type) const;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnStart() override;

  Prefab<UI_Toast_Equipment_Type> _prefab;
  SceneObject* _parent = nullptr;
  std::map<Enum_EquipmentType, UI_Toast_Equipment_Type*> _slotDict;
};

}  // namespace raxen
