#pragma once

#include <vector>

#include "engine/core/math.h"
#include "ui/framework/ui_base_slot.h"

namespace raxen {

struct SpecEquipment;

/// The picture of one item: its icon, grade and stars, and what the player holds of it.
class UI_Equipment_List_Slot final : public UI_BaseSlot<const SpecEquipment*> {
 public:
  enum class Role {
    /// In the list, where a tap selects it.
    Entry,
    /// In a panel, with its levels and copies but no red dot.
    Picture,
    /// Something to be won: the item alone, whatever the player holds.
    Prize,
  };

  /// With the bar of copies, which a prize lacks.
  static constexpr Vec2 kSize{140, 180};

  explicit UI_Equipment_List_Slot(Role role = Role::Entry) : _role(role) {}
  void Layout(kit::Node root);

  /// Null hides the slot.
  void Init(const SpecEquipment* data) override;
  void Refresh();
  void SetSelectFrame(bool isSelected);
  void OnClickSlot();

 private:
  Role _role;
  Image* _imgIcon = nullptr;
  std::vector<SceneObject*> _objStars;
  Image* _imgGrade = nullptr;
  Image* _imgFrame = nullptr;
  Slider* _sliderCount = nullptr;
  Text* _txtCount = nullptr;
  Text* _txtLevel = nullptr;
  Text* _txtForgeLevel = nullptr;
  SceneObject* _frameSelect = nullptr;
  SceneObject* _frameEquip = nullptr;
  SceneObject* _onNotOwned = nullptr;
  SceneObject* _alarm = nullptr;
};

}  // namespace raxen
