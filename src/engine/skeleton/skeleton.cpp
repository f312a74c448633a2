/*
 * Works out what a figure looks like from its asset, its chosen skin and attachments, and the
 * tracks in its AnimationState. The setters check names against the asset's data and store indices
 * or views into it. Draw and BonePosition first call Pose, which rebuilds the bones and slot
 * alphas from rest, blends in each layer and then chains the bones' transforms from parent to
 * child; nothing of a pose is carried over to the next.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/batch.h"

namespace raxen {

const SkeletonData& Skeleton::Data() const {
  // Stands in for a missing asset: its empty lists make name lookups fail and loops over bones and
  // slots do nothing.
  static const SkeletonData kEmpty;
  return _asset ? _asset->Data() : kEmpty;
}

void Skeleton::SetAsset(const SkeletonDataAsset* asset) {
  _asset = asset;
  // The layers point at animations inside the old asset's data, so they must go with it.
  _state.Clear();
  _skin = SkeletonData::kDefaultSkin;
  _travel.assign(Data().bones.size(), 1);
  ResetSlots();
}

void Skeleton::Play(std::string_view animation, bool loop, size_t track) {
  const Animation* found = Data().FindAnimation(animation);
  if (!found) return ReportMissing("animation", animation);
  _state.Play(*found, loop, track);
}

std::string_view Skeleton::SkinName() const {
  return Data().skins.empty() ? std::string_view() : Data().skins[_skin].name;
}

void Skeleton::SetSkin(std::string_view name) {
  const int skin = Data().FindSkin(name);
  if (skin == SkeletonData::kNone) return ReportMissing("skin", name);
  _skin = skin;
}

std::string_view Skeleton::AttachmentOf(std::string_view slot) const {
  const int index = Data().FindSlot(slot);
  return index == SkeletonData::kNone ? std::string_view() : _attachments[index];
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = Data().FindSlot(slot);
  if (index == SkeletonData::kNone) return ReportMissing("slot", slot);
  const SkeletonData::Attachment* found = Data().FindAttachment(_skin, index, attachment);
  if (!found) return ReportMissing("attachment", attachment);
  // Keeps the data's own name, not the argument, whose text may be gone once the caller returns.
  _attachments[index] = found->name;
}

void Skeleton::ResetSlots() {
  _attachments.clear();
  for (const SkeletonData::Slot& slot : Data().slots) _attachments.push_back(slot.attachment);
}

void Skeleton::SetBoneTravel(std::string_view bone, float factor) {
  const int index = Data().FindBone(bone);
  if (index == SkeletonData::kNone) return ReportMissing("bone", bone);
  _travel[index] = factor;
}

std::optional<Vec2> Skeleton::BonePosition(std::string_view bone) const {
  const int index = Data().FindBone(bone);
  if (index == SkeletonData::kNone) {
    ReportMissing("bone", bone);
    return std::nullopt;
  }
  Pose();
  return _bones[index].toFeet.origin;
}

void Skeleton::Draw(Batch& batch, const Affine& placement, Color tint, Slots slots) const {
  Pose();
  const SkeletonData& data = Data();
  const int skin = ShownSkin();
  for (int slot = 0; slot < std::ssize(data.slots); ++slot) {
    if (slots == Slots::Solid && data.slots[slot].isLight) continue;
    // Alphas of several tracks add up and can leave the range from 0 to 1.
    const float alpha = tint.a * Clamp01(_alphas[slot]);
    // Slots hold names, not attachments, so a change of skin takes effect here without touching
    // _attachments.
    const SkeletonData::Attachment* attachment = data.FindAttachment(skin, slot, _attachments[slot]);
    if (alpha <= 0 || !attachment || !attachment->Picture()) continue;
    batch.Draw(*attachment->Picture(), placement * _bones[data.slots[slot].bone].toFeet, tint.WithAlpha(alpha));
  }
}

void Skeleton::Pose() const {
  const SkeletonData& data = Data();
  _bones.clear();
  for (const SkeletonData::Bone& bone : data.bones) _bones.emplace_back().position = bone.position;
  _alphas.clear();
  for (const SkeletonData::Slot& slot : data.slots) _alphas.push_back(slot.alpha);

  for (const AnimationState::Layer& layer : _state.Layers()) {
    // The previous track stands still at the time it was replaced. At an age of 0.025 the weight
    // is 0.25: an x of 8 before and 4 now gives 6 + 1 = 7.
    Blend(layer.previous, 1 - layer.Weight());
    Blend(layer.current, layer.Weight());
  }

  const Affine toWorldUnits = Affine::From({}, 0, {data.mirrored ? -data.scale : data.scale, data.scale});
  for (size_t index = 0; index < _bones.size(); ++index) {
    BonePose& bone = _bones[index];
    const int parent = data.bones[index].parent;
    // One pass is enough because parsing accepts only an earlier bone as parent, so its toFeet is
    // already done. A root takes the scale, and the mirroring along x, for everything below it.
    bone.toFeet = (parent == SkeletonData::kNone ? toWorldUnits : _bones[parent].toFeet) *
                  Affine::From(bone.position, bone.rotation, bone.scale);
  }
}

void Skeleton::Blend(const AnimationTrack& track, float weight) const {
  if (!track.animation || weight <= 0) return;
  for (const Animation::BoneTimeline& timeline : track.animation->bones) {
    BonePose& bone = _bones[timeline.bone];
    const float value = timeline.value.At(track.time);
    switch (timeline.channel) {
      case Animation::Channel::X:
        bone.position.x += value * weight * _travel[timeline.bone];
        break;
      case Animation::Channel::Y:
        bone.position.y += value * weight;
        break;
      case Animation::Channel::Rotation:
        bone.rotation += value * weight;
        break;
      case Animation::Channel::ScaleX:
        // Scales multiply, so they fade from 1 and not from 0: a value of 3 at weight 0.5 gives 2.
        bone.scale.x *= Lerp(1.0f, value, weight);
        break;
      case Animation::Channel::ScaleY:
        bone.scale.y *= Lerp(1.0f, value, weight);
        break;
    }
  }
  for (const Animation::AlphaTimeline& timeline : track.animation->alphas) {
    // Adds the distance from the rest alpha, which Pose put there. With a rest alpha of 1, a key
    // of 0 at weight 0.25 leaves 0.75.
    _alphas[timeline.slot] += (timeline.value.At(track.time) - Data().slots[timeline.slot].alpha) * weight;
  }
}

int Skeleton::ShownSkin() const {
  int skin = _skin;
  for (const AnimationState::Layer& layer : _state.Layers()) {
    if (!layer.current.animation) continue;
    for (const Animation::SkinKey& key : layer.current.animation->skins) {
      // Skins switch and do not blend: the last key that is due wins, a later track overrides an
      // earlier one, and without a due key the chosen skin stays.
      if (key.time <= layer.current.time) skin = key.skin;
    }
  }
  return skin;
}

void Skeleton::ReportMissing(std::string_view kind, std::string_view name) const {
  Log::Error(fmt::format("The skeleton \"{}\" has no {} \"{}\"", _asset ? _asset->Name() : "", kind, name));
}

}  // namespace raxen
