#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace raxen {

struct Sprite;

/// A number that changes over time. Before its first key and after its last it stands still.
struct KeyedValue {
  struct Key {
    float time = 0;
    float value = 0;
    /// The way here from the key before; with none, the value jumps on arrival.
    std::optional<Ease> ease;
  };

  float At(float time) const;

  std::vector<Key> keys;
};

/// A named moment of an animation, such as the instant a blow lands.
struct AnimationEvent {
  std::string name;
  float time = 0;
  float value = 0;
};

/// One named movement of a skeleton. Bone timelines work on the rest pose and on one another: positions and rotations
/// add up and scales multiply, so a sway can be laid over a walk.
struct Animation {
  enum class Channel { X, Y, Rotation, ScaleX, ScaleY };

  struct BoneTimeline {
    int bone = 0;
    Channel channel = Channel::X;
    KeyedValue value;
  };
  struct AlphaTimeline {
    int slot = 0;
    KeyedValue value;
  };
  /// From `time` on, the animation shows this skin in place of the one that is worn.
  struct SkinKey {
    float time = 0;
    int skin = 0;
  };

  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<AlphaTimeline> alphas;
  std::vector<SkinKey> skins;
  /// In the order of their times.
  std::vector<AnimationEvent> events;
};

/// What all the figures of one kind share: bones, the slots that hang pictures on them, skins and animations.
/// Lengths are in the skeleton's own units, which `scale` turns into world units. See docs/skeletons.md.
struct SkeletonData {
  static constexpr int kNone = -1;
  static constexpr int kDefaultSkin = 0;

  struct Bone {
    std::string name;
    /// Always an earlier bone, or kNone.
    int parent = kNone;
    Vec2 position;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    /// What the slot shows at rest, and how strongly.
    std::string attachment;
    float alpha = 1;
    /// An aura or a trail: part of the picture, but not of the figure's outline.
    bool isLight = false;
  };
  struct Attachment {
    /// Looked up when it is first drawn, so a skeleton that is never seen loads no pictures.
    const Sprite* Picture() const;

    std::string name;
    std::string spriteName;
    mutable std::optional<const Sprite*> sprite;
  };
  struct Skin {
    std::string name;
    /// For each slot, what it can show.
    std::vector<std::vector<Attachment>> attachments;
  };

  /// Throws an exception that names what is wrong.
  static SkeletonData Parse(const nlohmann::json& document);

  /// These give kNone or null for a name that the skeleton lacks.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  /// What a skin leaves out comes from the default skin.
  const Attachment* FindAttachment(int skin, int slot, std::string_view name) const;

  float scale = 1;
  /// The size of the body at rest, without weapons. The feet stand on the origin.
  float width = 0;
  float height = 0;
  /// Drawn facing right and shown facing left.
  bool mirrored = false;
  std::vector<Bone> bones;
  /// From back to front.
  std::vector<Slot> slots;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

}  // namespace raxen
