#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "framework/item_types.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// A strip under the growth hub's tabs, which redraws whenever it is shown and, while it is, on every change of what
/// it shows.
class GrowthStrip : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  virtual void Refresh() = 0;
  void OnGameEvent(RefreshEvent e) override;

 protected:
  /// A growth, by default.
  virtual bool Shows(Enum_RefreshEventType type) const;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

/// The equipped item of one kind. A tap opens it on the equipment screen.
class UI_Player_BottomInfo_Equipment_Slot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitEquipment(Enum_EquipmentType type, int index);
  void Refresh();
  void OnClickSlot();

 private:
  Image* _imgGrade = nullptr;
  Image* _imgFrame = nullptr;
  Image* _imgIcon = nullptr;
  Text* _txtEnchanctLevel = nullptr;
  Text* _txtForgeLevel = nullptr;
  SceneObject* _starParent = nullptr;
  Enum_EquipmentType _type{};
  int _index = -1;
};

/// The combat power and the four equipped items. The gear screen that its items open lies over it and changes both.
class UI_Player_BottomInfo_Equipment final : public GrowthStrip {
 public:
  void Layout(kit::Node root);
  void Refresh() override;

 protected:
  bool Shows(Enum_RefreshEventType type) const override;

 private:
  UI_Player_BottomInfo_Equipment_Slot* _weaponSlot = nullptr;
  UI_Player_BottomInfo_Equipment_Slot* _ringSlot = nullptr;
  UI_Player_BottomInfo_Equipment_Slot* _amuletSlot = nullptr;
  UI_Player_BottomInfo_Equipment_Slot* _gauntletSlot = nullptr;
  Text* _txtPlayerPower = nullptr;
};

/// What the next promotion takes, and the way to its preview.
class UI_Player_BottomInfo_Promotion final : public GrowthStrip {
 public:
  void Layout(kit::Node root);
  void Refresh() override;
  void OnClickPromotionButton();

 private:
  Text* _txtRequireLevel = nullptr;
  Button* _btnPromotion = nullptr;
  Image* _imgButtonActive = nullptr;
  SceneObject* _alarm = nullptr;
};

}  // namespace raxen
