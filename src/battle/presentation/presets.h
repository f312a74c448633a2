#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera_controller.h"

namespace raxen {

class AudioClip;

/// A moment of slow motion. Its times are real seconds.
struct SlowPreset {
  std::string name;
  float SlowDelay = 0;
  float SlowTime = 0;
  float SlowValue = 1;  ///< The time scale while it lasts.
  bool IsLerpRecovery = false;
  float RecoveryTime = 0;
};

/// A fade of the screen to a colour and back. Its times are real seconds.
struct BlackoutPreset {
  std::string name;
  float BlackoutDelay = 0;
  float FadeInTime = 0;
  float BlackoutTime = 0;
  float FadeOutTime = 0;
  float BlackoutValue = 0.5f;  ///< The opacity that it reaches.
  bool IsFront = false;        ///< Whether it covers the fighters too.
  struct Color Color = {0, 0, 0, 1};
};

/// The pace of a boss's entry.
struct BattleFlowPreset {
  std::string name;
  float ZoomFactor = 1;
  float ZoomSpeed = 0;  ///< The seconds that the zoom takes.
  float MonsterSpawnDelay = 0;
  float BattleStartDelay = 0;
};

/// What a swing and a skill have in common: an animation of the hero, and how the blow is felt. Each of the three
/// camera effects may be null. They play at their own speed, whatever speed is given.
struct BlowPreset {
  void PlayShake() const;
  void PlayBlackout(float speed) const;
  void PlaySoundFXWithSoundName() const;

  std::string name;
  std::string AnimtaionName;
  float DamageDelay = 0;
  const struct ShakePreset* ShakePreset = nullptr;
  const struct SlowPreset* SlowPreset = nullptr;
  const struct BlackoutPreset* BlackoutPreset = nullptr;
  std::string SoundName;
  const AudioClip* SoundFX = nullptr;  ///< For a caller that holds a clip. The game plays sounds by name.
};

/// One swing of the hero. In the game its blow lands with the animation's event; only the skill tool reads DamageDelay
/// and ShakeImmediately.
struct AttackPreset : BlowPreset {
  void PlaySlow(float speed) const;

  bool ShakeImmediately = false;
  int AttackCount = 1;  ///< The most targets that it hits.
};

/// How an active skill looks. The first placement flag that is set holds; with none, the effect is on the hero's body.
struct SkillEffectPreset : BlowPreset {
  /// A skill's slow motion does follow `speed`.
  void PlaySlow(float speed) const;

  float AnimtaionSpeed = 1;
  float VFXDelay = 0;
  bool TargetCenter = false;
  bool TargetBottom = false;
  bool PlayerFront = false;
  bool PlayerBottom = false;
  float PlayerFrontXOffset = 0;
};

/// The presets of one kind, by name. Each kind is one file in assets/presets/, an object of presets whose members are
/// named like the fields and are all optional. It is read on first use, and its presets stay in place for the run.
template <class Preset>
class Presets {
 public:
  /// A missing one is logged, and gives a preset that has only that name.
  static Preset& Get(std::string_view name);

  /// Null when there is none.
  static Preset* Find(std::string_view name);

  /// In the order of their names.
  static std::vector<Preset*> All();
};

}  // namespace raxen
