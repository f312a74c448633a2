#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace raxen {

/// A figure in the world, standing on its object's position and moving in game time.
class SkeletonRenderer : public Renderer {
 public:
  explicit SkeletonRenderer(const SkeletonDataAsset* asset = nullptr) { _figure.SetAsset(asset); }

  Skeleton& Figure() { return _figure; }
  const Skeleton& Figure() const { return _figure; }

  /// A missing bone is logged, and gives the object's position.
  Vec2 BoneWorldPosition(std::string_view bone) const;

 protected:
  void Draw(Batch& batch) override;
  void DrawSolidParts(Batch& batch) override;

 private:
  void OnFrame() override;

  Skeleton _figure;
};

}  // namespace raxen
