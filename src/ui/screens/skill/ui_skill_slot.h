#pragma once

#include "engine/core/math.h"
#include "ui/framework/ui_base_slot.h"

namespace raxen {

struct SpecSkill;

/// The picture of one skill, with its level and the copies gathered for the next.
class UI_Skill_Slot final : public UI_BaseSlot<const SpecSkill*> {
 public:
  /// A cell of the list is tapped to choose its skill; the one in the detail panel is only looked at.
  enum class Role { Entry, Picture };

  static constexpr Vec2 kSize{134, 170};

  explicit UI_Skill_Slot(Role role = Role::Entry) : _role(role) {}
  void Layout(kit::Node root);

  /// Null hides the cell.
  void Init(const SpecSkill* data) override;
  void Refresh();
  void SetSelectFrame(bool isSelected);
  void OnClickSlot();

 private:
  Role _role;
  Image* _imgSkillIcon = nullptr;
  Image* _imgGradeIcon = nullptr;
  Image* _imgFrame = nullptr;
  Text* _txtSkillLevel = nullptr;
  Text* _txtCount = nullptr;
  Slider* _sliderAmount = nullptr;
  SceneObject* _onSelect = nullptr;
  SceneObject* _onEquipped = nullptr;
  SceneObject* _alarm = nullptr;
  SceneObject* _onNotOwned = nullptr;
};

}  // namespace raxen
