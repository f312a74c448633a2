/*
 * Draws an animated skeleton in a widget's rectangle, standing at the middle of its lower edge.
 */
#include "engine/widgets/skeleton_image.h"

#include "engine/platform/time.h"

namespace raxen {

void SkeletonImage::SetAsset(const SkeletonDataAsset* asset) {
  _figure.SetAsset(asset);
  if (asset) _figure.Play(_animation, true);
}

void SkeletonImage::Draw(const DrawContext& context) {
  if (!(_figure.Height() > 0)) return;
  // Only the height sets the scale: a figure 400 high in a rectangle 200 high is drawn at half
  // size.
  const float zoom = context.rect.Height() / _figure.Height();
  const Affine feet = Affine::From({context.rect.Center().x, context.rect.min.y}, 0, {zoom, zoom});
  _figure.Draw(context.batch, context.transform * feet, context.color);
}

void SkeletonImage::OnFrame() { _figure.State().Advance(Time::UnscaledDelta()); }

}  // namespace raxen
