#pragma once

#include "engine/scene/component.h"
#include "ui/hud/seconds_text.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class PlayerSkill;

/// One slot of a skill bar: the skill with its cooldown, or a padlock. A tap casts it.
class UI_SkillBarIcon final : public Component {
 public:
  static constexpr float kActiveSize = 120;
  static constexpr float kPassiveSize = 72;

  explicit UI_SkillBarIcon(float size = kActiveSize) : _size(size) {}

  void Layout(kit::Node root);

  /// A null skill leaves the slot empty.
  void InitSkill(PlayerSkill* skill, int slotIndex);
  void InitSkill(PlayerSkill* skill);
  void Refresh();

  void OnClickSlot();

 private:
  void OnFrame() override;
  void SetReady(bool isReady);

  float _size;
  Image* _imgFrame = nullptr;
  Image* _imgSkillIcon = nullptr;
  Image* _imgSkillCooldown = nullptr;
  Text* _txtSkillCooldown = nullptr;
  SceneObject* _onSkillLock = nullptr;
  ParticleEffect* _onReady = nullptr;
  ParticleEffect* _OnActive = nullptr;
  SecondsText _seconds{"{0:N1}"};
  PlayerSkill* _skill = nullptr;
  int _slotIndex = 0;
  bool _isLock = false;
  bool _isReady = false;
};

}  // namespace raxen
