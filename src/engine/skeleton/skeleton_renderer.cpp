/*
 * Draws a figure through its object's transform, taken afresh on each call so that the picture
 * follows the object, and advances its animation by the frame's time.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/platform/time.h"

namespace raxen {

Vec2 SkeletonRenderer::BoneWorldPosition(std::string_view bone) const {
  return Object().LocalToWorld().Apply(_figure.BonePosition(bone).value_or(Vec2{}));
}

void SkeletonRenderer::Draw(Batch& batch) { _figure.Draw(batch, Object().LocalToWorld(), Tint()); }

void SkeletonRenderer::DrawSolidParts(Batch& batch) {
  _figure.Draw(batch, Object().LocalToWorld(), Tint(), Skeleton::Slots::Solid);
}

void SkeletonRenderer::OnFrame() { _figure.State().Advance(Time::Delta()); }

}  // namespace raxen
