#pragma once

#include <string_view>

#include "battle/characters/character_ability.h"

namespace raxen {

class AnimationState;
class SkeletonRenderer;
class SkeletonDataAsset;

/// Plays a fighter's skeleton, and knows how large it is.
class AnimationAbility final : public CharacterAbility {
 public:
  void Init() override;
  void InitSize();

  SkeletonRenderer& Animation() const { return *_animation; }
  class AnimationState& AnimationState() const;

  /// In world units, at the model's present scale.
  float Height() const;
  float Width() const;

  /// Does nothing when that skeleton is already worn.
  void SetSkeletonDataAsset(const SkeletonDataAsset* skeletonDataAsset);

  void PlayAnimation(std::string_view name, bool loop, float speed);
  void PlayAnimation(std::string_view name, bool loop) { PlayAnimation(name, loop, _animationSpeed); }

  /// An animation that the skeleton lacks is logged, and lasts a second.
  float GetDuration(std::string_view name, float speed) const;

  float AnimationSpeed() const { return _animationSpeed; }
  void SetAnimationSpeed(float speed) { _animationSpeed = speed; }

  void SetSkin(std::string_view skinName);
  void SetSkeletonSize(float size);

  /// Where a bone is in the world.
  Vec3 BonePosition(std::string_view name) const;

 private:
  SkeletonRenderer* _animation = nullptr;
  float _height = 0;
  float _width = 0;
  float _animationSpeed = 1;
};

}  // namespace raxen
