/*
 * Reads the named presets of each kind from a JSON file and hands them out by name. A Library
 * fills its map through the Read overload for its kind, where Members moves JSON members into
 * fields and checks that none are left over. Presets can point to others, so reading attacks or
 * skill effects can bring in the shake, slow and blackout libraries as well. The methods at the
 * end play what a blow points to.
 */
#include "battle/presentation/presets.h"

#include <map>
#include <nlohmann/json.hpp>

#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/damage_text_temp.h"
#include "battle/presentation/slow_manager.h"
#include "engine/core/keys.h"
#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "framework/debug.h"
#include "framework/format.h"
#include "framework/sound_manager.h"

namespace raxen {

namespace {

using Json = nlohmann::json;

/// Reads the members of one object into fields, and then complains of any member that no field has taken.
class Members {
 public:
  explicit Members(const Json& object) : _left(object) {}

  // A member that is missing leaves the field at its default, so a damage text without
  // DefaultDuration keeps 1.
  template <class Field>
  void Take(const char* name, Field& field) {
    if (const auto member = _left.find(name); member != _left.end()) {
      Assign(*member, field);
      _left.erase(member);
    }
  }

  void End() const { RequireOnlyMembers(_left, {}); }

 private:
  // Serves the plain types. The overloads below win for vectors, colours, eases and pointers to
  // presets.
  template <class Field>
  static void Assign(const Json& value, Field& field) {
    value.get_to(field);
  }
  static void Assign(const Json& value, Vec2& field) { field = ReadVec2(value); }
  static void Assign(const Json& value, Color& field) { field = ReadColor(value); }
  static void Assign(const Json& value, Ease& field) { field = ParseEase(value.get<std::string>()).value(); }

  /// Another preset, by name.
  template <class Preset>
  static void Assign(const Json& value, const Preset*& field) {
    // Get makes a blank preset for an unknown name, so a name that is given never leaves the
    // pointer null.
    field = &Presets<Preset>::Get(value.get<std::string>());
  }

  // A copy, because Take erases what it has read. What remains at the end is what no field has
  // claimed.
  Json _left;
};

// The field's name is also the name in the file, so renaming a field, or mending its spelling,
// means changing the JSON too. It needs locals called members and preset.
#define MEMBER(field) members.Take(#field, preset.field)

// Goes straight through the JSON library's conversion, without the check for leftover members that
// the other kinds get here.
void Read(const Json& json, ShakePreset& preset) { json.get_to(preset); }

void Read(const Json& json, SlowPreset& preset) {
  Members members(json);
  MEMBER(SlowDelay);
  MEMBER(SlowTime);
  MEMBER(SlowValue);
  MEMBER(IsLerpRecovery);
  MEMBER(RecoveryTime);
  members.End();
}

void Read(const Json& json, BlackoutPreset& preset) {
  Members members(json);
  MEMBER(BlackoutDelay);
  MEMBER(FadeInTime);
  MEMBER(BlackoutTime);
  MEMBER(FadeOutTime);
  MEMBER(BlackoutValue);
  MEMBER(IsFront);
  MEMBER(Color);
  members.End();
}

void Read(const Json& json, BattleFlowPreset& preset) {
  Members members(json);
  MEMBER(ZoomFactor);
  MEMBER(ZoomSpeed);
  MEMBER(MonsterSpawnDelay);
  MEMBER(BattleStartDelay);
  members.End();
}

// Hands the members back unfinished, so that the caller can take its own before End. Ending here
// would complain of AttackCount, for example.
Members ReadBlow(const Json& json, BlowPreset& preset) {
  Members members(json);
  MEMBER(AnimtaionName);
  MEMBER(DamageDelay);
  MEMBER(SoundName);
  MEMBER(ShakePreset);
  MEMBER(SlowPreset);
  MEMBER(BlackoutPreset);
  return members;
}

void Read(const Json& json, AttackPreset& preset) {
  Members members = ReadBlow(json, preset);
  MEMBER(ShakeImmediately);
  MEMBER(AttackCount);
  members.End();
}

void Read(const Json& json, SkillEffectPreset& preset) {
  Members members = ReadBlow(json, preset);
  MEMBER(AnimtaionSpeed);
  MEMBER(VFXDelay);
  MEMBER(TargetCenter);
  MEMBER(TargetBottom);
  MEMBER(PlayerFront);
  MEMBER(PlayerBottom);
  MEMBER(PlayerFrontXOffset);
  members.End();
}

void Read(const Json& json, DamageTextPreset& preset) {
  Members members(json);
  MEMBER(Font);
  MEMBER(FontSize);
  MEMBER(FontColor);
  MEMBER(DefaultDelay);
  MEMBER(DefaultDuration);
  MEMBER(Offset);
  MEMBER(RandomXEnabled);
  MEMBER(RandomXRange);
  MEMBER(RandomYEnabled);
  MEMBER(RandomYRange);
  MEMBER(MoveEnabled);
  MEMBER(MoveRelativeAmount);
  MEMBER(MoveDuration);
  MEMBER(MoveDelay);
  MEMBER(MoveEase);
  MEMBER(MoveUseCurve);
  MEMBER(MoveCurve);
  MEMBER(ScaleEnabled);
  MEMBER(ScaleTo);
  MEMBER(ScaleDelay);
  MEMBER(ScaleDuration);
  MEMBER(ScaleEase);
  MEMBER(ScaleUseCurve);
  MEMBER(ScaleCurve);
  MEMBER(ColorEnabled);
  MEMBER(ColorTo);
  MEMBER(ColorDelay);
  MEMBER(ColorDuration);
  MEMBER(ColorEase);
  members.End();
}

#undef MEMBER

// Each kind of preset names its file in a specialisation. A new kind also needs a Read overload
// and an instantiation near the end.
template <class Preset>
constexpr std::string_view kFile;
template <>
constexpr std::string_view kFile<ShakePreset> = "presets/shakes.json";
template <>
constexpr std::string_view kFile<SlowPreset> = "presets/slow_motions.json";
template <>
constexpr std::string_view kFile<BlackoutPreset> = "presets/blackouts.json";
template <>
constexpr std::string_view kFile<BattleFlowPreset> = "presets/battle_flows.json";
template <>
constexpr std::string_view kFile<AttackPreset> = "presets/attacks.json";
template <>
constexpr std::string_view kFile<SkillEffectPreset> = "presets/skill_effects.json";
template <>
constexpr std::string_view kFile<DamageTextPreset> = "presets/damage_texts.json";

template <class Preset>
struct Library {
  Library() {
    Resources::ReadJson(kFile<Preset>, [this](const Json& file) {
      for (const auto& [name, json] : file.items()) {
        // Read fills the preset where it lies in the map. The name comes from the key and not from
        // a member.
        Read(json, presets[name]);
        presets[name].name = name;
      }
    });
  }

  // A map never moves its entries, so pointers to presets stay good when a blank is added later.
  // The transparent comparison lets Find search by a view without building a string.
  std::map<std::string, Preset, std::less<>> presets;
};

}  // namespace

template <class Preset>
Preset* Presets<Preset>::Find(std::string_view name) {
  auto& presets = PerRun<Library<Preset>>().presets;
  const auto found = presets.find(name);
  return found != presets.end() ? &found->second : nullptr;
}

// The blank stays in the library under the name that was asked for. Later calls find it, so the
// error is logged once for a name, and callers need no null check.
template <class Preset>
Preset& Presets<Preset>::Get(std::string_view name) {
  if (Preset* preset = Find(name)) return *preset;
  Debug::LogError(Format("{0} has no preset \"{1}\"", kFile<Preset>, name));
  Preset& blank = PerRun<Library<Preset>>().presets[std::string(name)];
  blank.name = name;
  return blank;
}

// In the order of their names, with any blanks that Get has added. The pointers lead to the
// library's own presets, so a change through them is seen by all who use the preset.
template <class Preset>
std::vector<Preset*> Presets<Preset>::All() {
  std::vector<Preset*> all;
  for (auto& [name, preset] : PerRun<Library<Preset>>().presets) all.push_back(&preset);
  return all;
}

// The templates' bodies are only in this file, so a kind that isn't listed here wouldn't link
// elsewhere.
template class Presets<ShakePreset>;
template class Presets<SlowPreset>;
template class Presets<BlackoutPreset>;
template class Presets<BattleFlowPreset>;
template class Presets<AttackPreset>;
template class Presets<SkillEffectPreset>;
template class Presets<DamageTextPreset>;

// A null preset means that the blow has no such effect. The same holds for the blackout and the
// slow motion, and an empty name for the sound.
void BlowPreset::PlayShake() const {
  if (ShakePreset != nullptr) BattleCamera::Instance().Shake(*ShakePreset);
}

void BlowPreset::PlayBlackout(float /*speed*/) const {
  if (BlackoutPreset != nullptr) BlackoutManager::Instance().PlayBlackOut(*BlackoutPreset);
}

void BlowPreset::PlaySoundFXWithSoundName() const {
  if (!SoundName.empty()) SoundManager::Instance().PlaySound(SoundName);
}

// An attack ignores the speed and passes 1, whereas a skill passes its speed on.
void AttackPreset::PlaySlow(float /*speed*/) const {
  if (SlowPreset != nullptr) SlowManager::Instance().PlaySlowMotion(*SlowPreset, 1);
}

void SkillEffectPreset::PlaySlow(float speed) const {
  if (SlowPreset != nullptr) SlowManager::Instance().PlaySlowMotion(*SlowPreset, speed);
}

}  // namespace raxen
