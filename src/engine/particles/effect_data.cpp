/*
 * Reads effect files from JSON into EffectData and keeps them for the run. Find loads a name once;
 * ReadEffect checks the document, reads its emitters and derives from them the totals that
 * playback relies on. ReadEmitter looks each member up in a table of readers, and the overload of
 * Read that fits the field's type converts the value. Errors in the data are thrown as exceptions.
 */
#include "engine/particles/effect_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite.h"

namespace raxen {
namespace {

using nlohmann::json;

constexpr int kMaxCount = 1000;
constexpr float kShortestLoop = 0.01f;

template <class T>
void Read(const json& value, T& field) {
  value.get_to(field);
}
void Read(const json& value, Vec2& field) { field = ReadVec2(value); }
void Read(const json& value, ValueRange& field) {
  // A single number fixes the range: 3 becomes 3 to 3, while [1, 2] becomes 1 to 2.
  field = value.is_array() ? ValueRange{value.at(0), value.at(1)} : ValueRange{value, value};
}
void Read(const json& list, std::vector<Color>& field) {
  for (const json& color : list) field.push_back(ReadColor(color));
}
void Read(const json& list, std::vector<const Sprite*>& field) {
  for (const json& name : list) {
    field.push_back(Sprite::TryFind(name.get<std::string>()));
    if (field.back() == nullptr) throw std::runtime_error("there is no sprite named " + name.dump());
  }
}

void ReadFrames(const json& value, EmitterData& emitter) {
  if (value == "life") {
    emitter.frames = EmitterData::Frames::OverLife;
  } else {
    emitter.frames = EmitterData::Frames::Cycle;
    emitter.framesPerSecond = std::max(value.get<float>(), 0.0f);
  }
}

// One instance per member gives these readers the same signature, so plain function pointers fit
// in the table.
template <auto Field>
void ReadField(const json& value, EmitterData& emitter) {
  Read(value, emitter.*Field);
}

EmitterData ReadEmitter(const json& object) {
#define MEMBER(name) \
  { #name, ReadField < &EmitterData::name> }
  static const std::map<std::string_view, void (*)(const json&, EmitterData&)> kReaders = {
      MEMBER(sprites), {"frames", ReadFrames}, MEMBER(delay),    MEMBER(duration), MEMBER(count),
      MEMBER(loop),    MEMBER(life),           MEMBER(position), MEMBER(area),     MEMBER(travel),
      MEMBER(radius),  MEMBER(direction),      MEMBER(even),     MEMBER(speed),    MEMBER(drag),
      MEMBER(gravity), MEMBER(orbit),          MEMBER(sway),     MEMBER(flatten),  MEMBER(x),
      MEMBER(y),       MEMBER(trail),          MEMBER(size),     MEMBER(growth),   MEMBER(scale),
      MEMBER(scaleX),  MEMBER(scaleY),         MEMBER(rotation), MEMBER(spin),     MEMBER(turn),
      MEMBER(align),   MEMBER(stretch),        MEMBER(squash),   MEMBER(color),    MEMBER(palette),
      MEMBER(alpha),   MEMBER(additive),       MEMBER(behind)};
#undef MEMBER
  EmitterData emitter;
  for (const auto& [name, value] : object.items()) {
    const auto reader = kReaders.find(name);
    if (reader == kReaders.end()) throw std::runtime_error(fmt::format("unknown member \"{}\"", name));
    reader->second(value, emitter);
  }
  if (emitter.sprites.empty()) throw std::runtime_error("an emitter needs sprites");
  // Later code divides by the count and by each drawn life, and for a loop by the duration, so
  // none of these may be 0. An emitter without a loop may have a duration of 0: its particles are
  // then born together.
  if (emitter.count < 1 || emitter.count > kMaxCount) throw std::runtime_error("a count is out of range");
  if (emitter.life.min <= 0 || emitter.life.max < emitter.life.min) throw std::runtime_error("a life is out of range");
  if (emitter.duration < (emitter.loop ? kShortestLoop : 0)) throw std::runtime_error("a duration is too short");
  return emitter;
}

EffectData ReadEffect(const json& document) {
  RequireOnlyMembers(document, {"emitters", "layer", "unscaled"});
  const auto layer = ParseSortingLayer(document.value("layer", "Effects"));
  if (!layer) throw std::runtime_error("unknown layer " + document["layer"].dump());
  EffectData effect{.layer = *layer, .unscaled = document.value("unscaled", false)};
  for (const json& object : document.at("emitters")) {
    const EmitterData& emitter = effect.emitters.emplace_back(ReadEmitter(object));
    // The last birth plus the longest life: with delay 0.5, duration 1, count 4 and a life of up
    // to 2, the last particle is born at 1.25 and the emitter ends at 3.25.
    const float end = emitter.loop ? std::numeric_limits<float>::infinity()
                                   : static_cast<float>(emitter.BirthOf(emitter.count - 1)) + emitter.life.max;
    effect.duration = std::max(effect.duration, end);
    effect.longestLife = std::max(effect.longestLife, emitter.life.max);
    if (emitter.trail) effect.trailLife = std::max(effect.trailLife, emitter.life.max);
    effect.hasRear |= emitter.behind;
  }
  return effect;
}

}  // namespace

const EffectData& EffectData::Find(std::string_view name) {
  auto& library = PerRun<std::map<std::string, EffectData, std::less<>>>();
  if (const auto known = library.find(name); known != library.end()) return known->second;
  // The entry exists before the file is read, so a file that fails is not tried again. ReadEffect
  // returns a whole effect or throws, so a failure cannot leave half of one. References stay
  // valid, because a map does not move its entries.
  EffectData& effect = library[std::string(name)];
  Resources::ReadJson(fmt::format("effects/{}.json", name),
                      [&](const json& document) { effect = ReadEffect(document); });
  return effect;
}

}  // namespace raxen
