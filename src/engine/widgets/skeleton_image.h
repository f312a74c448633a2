#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/drawable.h"

namespace raxen {

/// A figure on a canvas. It stands on the middle of the rectangle's lower edge and is as tall as the rectangle; its
/// weapon and cape may reach past the sides. It moves in unscaled time, so the fight's slow motion leaves it alone.
class SkeletonImage : public Drawable {
 public:
  explicit SkeletonImage(std::string animation = "idle") : _animation(std::move(animation)) {}

  /// Shows this skeleton from the start of the image's animation, which loops. Null shows nothing.
  void SetAsset(const SkeletonDataAsset* asset);

  Skeleton& Figure() { return _figure; }

  void Draw(const DrawContext& context) override;

 private:
  void OnFrame() override;

  std::string _animation;
  Skeleton _figure;
};

}  // namespace raxen
