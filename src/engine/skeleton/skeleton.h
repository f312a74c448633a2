#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_library.h"

namespace raxen {

class Batch;

/// One figure: a skeleton asset with the skin it wears and what it is playing. Its bones are posed only when it is
/// drawn or one of them is asked for. SkeletonRenderer shows it in the world and SkeletonImage on a canvas.
///
/// A name that the skeleton lacks is logged, and the call changes nothing.
class Skeleton {
 public:
  enum class Slots { All, Solid };

  const SkeletonDataAsset* Asset() const { return _asset; }

  /// Empty while there is no asset.
  const SkeletonData& Data() const;

  /// Starts afresh, even with the same asset: the default skin, slots at rest and nothing playing. Listeners stay.
  void SetAsset(const SkeletonDataAsset* asset);

  /// The body's size at rest, in world units.
  float Width() const { return Data().width * Data().scale; }
  float Height() const { return Data().height * Data().scale; }

  AnimationState& State() { return _state; }
  const AnimationState& State() const { return _state; }
  void Play(std::string_view animation, bool loop, size_t track = 0);

  std::string_view SkinName() const;
  void SetSkin(std::string_view name);

  /// The name of what the slot shows; empty for a missing slot.
  std::string_view AttachmentOf(std::string_view slot) const;
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void ResetSlots();

  /// Multiplies how far animations move a bone along x, so that a missile's flight can be fitted to its target.
  void SetBoneTravel(std::string_view bone, float factor);

  /// In world units from the figure's feet.
  std::optional<Vec2> BonePosition(std::string_view bone) const;

  /// `placement` maps world units from the figure's feet to the batch's coordinates.
  void Draw(Batch& batch, const Affine& placement, Color tint = {}, Slots slots = Slots::All) const;

 private:
  struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Affine toFeet;
  };

  void Pose() const;
  void Blend(const AnimationTrack& track, float weight) const;
  int ShownSkin() const;
  void ReportMissing(std::string_view kind, std::string_view name) const;

  const SkeletonDataAsset* _asset = nullptr;
  AnimationState _state;
  int _skin = SkeletonData::kDefaultSkin;
  /// For each slot, a name that lives in the skeleton's data.
  std::vector<std::string_view> _attachments;
  /// For each bone.
  std::vector<float> _travel;
  // Working space of Pose.
  mutable std::vector<BonePose> _bones;
  mutable std::vector<float> _alphas;
};

}  // namespace raxen
