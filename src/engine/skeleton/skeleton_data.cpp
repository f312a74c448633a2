/*
 * Turns a JSON document into skeleton data whose parts refer to one another by index, and answers
 * lookups by name and samples of timelines. Parse reads bones, slots, skins and animations in that
 * order, since each resolves names against lists filled before it. While parsing, an unknown name
 * throws; afterwards the Find methods report it with kNone or null and leave the reaction to the
 * caller.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/sprite.h"

namespace raxen {
namespace {

using nlohmann::json;

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  // A linear search; of two entries with the same name the first is found.
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? SkeletonData::kNone : static_cast<int>(found - list.begin());
}

template <class Named>
int Require(const std::vector<Named>& list, std::string_view kind, const std::string& name) {
  const int index = IndexOf(list, name);
  if (index == SkeletonData::kNone) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
  return index;
}

const json& OptionalList(const json& object, const char* member) {
  // Static because a reference to it is returned. The check for the member matters too: operator[]
  // on a const json must not be given a missing key.
  static const json kEmpty = json::array();
  return object.contains(member) ? object[member] : kEmpty;
}

Animation::Channel ParseChannel(const std::string& name) {
  // The place in this list is cast to the enum, so both must keep the same order.
  static constexpr std::array<std::string_view, 5> kNames{"x", "y", "rotation", "scaleX", "scaleY"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw std::runtime_error(fmt::format("there is no channel \"{}\"", name));
  return static_cast<Animation::Channel>(found - kNames.begin());
}

KeyedValue ParseKeys(const json& keys) {
  KeyedValue result;
  for (const json& key : keys) {
    // A key is a time, a value and optionally an ease, which shapes the stretch leading up to that
    // key. "Step" is the one name that leaves the ease empty, and At then holds the value before
    // it.
    const std::string name = key.size() > 2 ? key[2] : "Linear";
    const std::optional<Ease> ease = ParseEase(name);
    if (!ease && name != "Step") throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
    result.keys.push_back({key.at(0), key.at(1), ease});
  }
  // At reads the first key unasked and searches by time, so it needs both conditions. Equal times
  // pass, and make the value jump.
  if (result.keys.empty() || !std::ranges::is_sorted(result.keys, {}, &KeyedValue::Key::time)) {
    throw std::runtime_error("a timeline needs keys, in the order of their times");
  }
  return result;
}

Animation ParseAnimation(const json& source, const SkeletonData& data) {
  Animation animation;
  animation.name = source.at("name");
  try {
    animation.duration = source.at("duration");
    // A looping track takes the duration off its time once a round, and with zero it would never
    // get out of that loop.
    if (!(animation.duration > 0)) throw std::runtime_error("the duration must be positive");
    for (const json& timeline : OptionalList(source, "bones")) {
      animation.bones.push_back({Require(data.bones, "bone", timeline.at("bone")), ParseChannel(timeline.at("channel")),
                                 ParseKeys(timeline.at("keys"))});
    }
    for (const json& timeline : OptionalList(source, "slots")) {
      animation.alphas.push_back({Require(data.slots, "slot", timeline.at("slot")), ParseKeys(timeline.at("keys"))});
    }
    for (const json& key : OptionalList(source, "skins")) {
      animation.skins.push_back({key.at(0), Require(data.skins, "skin", key.at(1))});
    }
    for (const json& event : OptionalList(source, "events")) {
      animation.events.push_back({event.at("name"), event.at("time"), event.value("value", 0.0f)});
    }
    // AdvanceTrack walks the events with a single rising index, so they must be in order of time.
    // A stable sort keeps events of the same moment as the document lists them.
    std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
  } catch (const std::exception& fault) {
    // Adds the animation's name, since the inner message tells only which part was wrong.
    throw std::runtime_error(fmt::format("animation \"{}\": {}", animation.name, fault.what()));
  }
  return animation;
}

SkeletonData::Skin ParseSkin(const std::string& name, const json& source, const SkeletonData& data) {
  SkeletonData::Skin skin{name, {}};
  // Gives each slot a list, if an empty one, because FindAttachment indexes by slot without a
  // check.
  skin.attachments.resize(data.slots.size());
  for (const auto& [slot, attachments] : source.items()) {
    for (const auto& [attachment, sprite] : attachments.items()) {
      skin.attachments[Require(data.slots, "slot", slot)].push_back({attachment, sprite, {}});
    }
  }
  return skin;
}

}  // namespace

float KeyedValue::At(float time) const {
  // Finds the first key later than `time`. Before the first key its value holds, and after the
  // last key that one's. With linear keys 10 at 0 s and 20 at 2 s, time 0.5 is a quarter of the
  // way and gives 12.5. The divisor cannot be zero, as `next` is later than `time` and `last` is
  // not.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || !next->ease) return last.value;
  return Lerp(last.value, next->value, Eased(*next->ease, (time - last.time) / (next->time - last.time)));
}

const Sprite* SkeletonData::Attachment::Picture() const {
  // Looked up on first use and then remembered, even when the result is null, so a missing sprite
  // is not searched for at each draw.
  if (!sprite) sprite = Sprite::Find(spriteName);
  return *sprite;
}

SkeletonData SkeletonData::Parse(const json& document) {
  SkeletonData data;
  data.scale = document.at("scale");
  data.width = document.at("width");
  data.height = document.at("height");
  data.mirrored = document.value("mirrored", false);
  for (const json& bone : document.at("bones")) {
    // The list is still being filled, so a parent must stand above its children in the document.
    // This also rules out cycles, and Skeleton::Pose depends on it.
    const int parent = bone.contains("parent") ? Require(data.bones, "earlier bone", bone["parent"]) : kNone;
    data.bones.push_back({bone.at("name"), parent, {bone.value("x", 0.0f), bone.value("y", 0.0f)}});
  }
  for (const json& slot : document.at("slots")) {
    data.slots.push_back({slot.at("name"), Require(data.bones, "bone", slot.at("bone")), slot.at("attachment"),
                          slot.value("alpha", 1.0f), slot.value("light", false)});
  }
  const json& skins = document.at("skins");
  // Goes first so that its index does not depend on the other names; the loop below then passes
  // over it.
  data.skins.push_back(ParseSkin("default", skins.at("default"), data));
  for (const auto& [name, skin] : skins.items()) {
    if (name != "default") data.skins.push_back(ParseSkin(name, skin, data));
  }
  for (const json& animation : document.at("animations")) data.animations.push_back(ParseAnimation(animation, data));
  return data;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }
int SkeletonData::FindSkin(std::string_view name) const { return IndexOf(skins, name); }

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexOf(animations, name);
  return index == kNone ? nullptr : &animations[index];
}

const SkeletonData::Attachment* SkeletonData::FindAttachment(int skin, int slot, std::string_view name) const {
  // A skin needs to list only what differs from the default one. If neither has the name in this
  // slot, the result is null and Skeleton::Draw shows nothing there.
  for (const int candidate : {skin, kDefaultSkin}) {
    const std::vector<Attachment>& attachments = skins[candidate].attachments[slot];
    if (const int index = IndexOf(attachments, name); index != kNone) return &attachments[index];
  }
  return nullptr;
}

}  // namespace raxen
