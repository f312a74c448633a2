#pragma once

namespace raxen {

/// The player's settings, with the values of a first launch. They stay on the device and never go to the server.
struct Option {
  bool AutoSleep = true;
  bool VFX = true;
  bool BGM = true;
  bool SFX = true;
  float BGMVolume = 1.0f;
  float SFXVolume = 1.0f;
  bool LowQuality = false;
  bool AutoSkill = false;
  bool AutoRaxen = false;
  bool UseShake = true;
  float ShakeStrength = 0.5f;

  bool operator==(const Option&) const = default;
};

}  // namespace raxen
