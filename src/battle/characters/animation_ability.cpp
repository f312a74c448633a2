/*
 * Plays, dresses and measures a fighter's skeleton through the renderer that Init finds among its
 * children, so Init has to come before the other calls. The figure's own size is cached there and
 * whenever another skeleton is put on; Height and Width multiply it by the model's current scale.
 */
#include "battle/characters/animation_ability.h"

#include "battle/characters/character_object.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/debug.h"
#include "framework/format.h"

namespace raxen {

void AnimationAbility::Init() {
  CharacterAbility::Init();
  if (_animation == nullptr) _animation = Object().GetComponentInChildren<SkeletonRenderer>();
  InitSize();
}

void AnimationAbility::InitSize() {
  _height = _animation->Figure().Height();
  _width = _animation->Figure().Width();
  // The shadow is optional. It gets the width without the model's scale.
  if (auto* shadow = _onwerObject->GetAbility<ShadowAbility>()) shadow->SetSize(_width);
}

AnimationState& AnimationAbility::AnimationState() const { return _animation->Figure().State(); }

float AnimationAbility::Height() const { return _height * _animation->Object().LocalScale().y; }

float AnimationAbility::Width() const { return _width * _animation->Object().LocalScale().x; }

void AnimationAbility::SetSkeletonDataAsset(const SkeletonDataAsset* skeletonDataAsset) {
  if (_animation->Figure().Asset() == skeletonDataAsset) return;
  _animation->Figure().SetAsset(skeletonDataAsset);
  InitSize();
}

void AnimationAbility::PlayAnimation(std::string_view name, bool loop, float speed) {
  AnimationState().SetTimeScale(speed);
  _animation->Figure().Play(name, loop);
}

float AnimationAbility::GetDuration(std::string_view name, float speed) const {
  // Speed shortens the time: 1.2 seconds at speed 2 last 0.6. It must not be 0, since it divides.
  if (const auto* animation = _animation->Figure().Data().FindAnimation(name)) return animation->duration / speed;
  Debug::LogError(Format("[{0}] 애니메이션이 없습니다.", name));
  return 1;
}

void AnimationAbility::SetSkin(std::string_view skinName) {
  _animation->Figure().SetSkin(skinName);
  // Without the reset, slots could go on showing attachments of the former skin.
  _animation->Figure().ResetSlots();
}

void AnimationAbility::SetSkeletonSize(float size) { _animation->Object().SetLocalScale({size, size}); }

Vec3 AnimationAbility::BonePosition(std::string_view name) const { return _animation->BoneWorldPosition(name); }

}  // namespace raxen
