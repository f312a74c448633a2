#pragma once

#include "framework/ports/option_port.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

/// Keeps the player's settings. Every toggle writes the whole record to the file store at once.
class OptionManager final : public SingletonBehaviour<OptionManager> {
 public:
  const struct Option& Option() const { return _option; }

  /// Takes the defaults where the store holds nothing readable.
  void LoadOptionSetting();
  void SaveOption() const;

  void ToggleAutoRaxenMode(bool isOn);
  /// Counts for the guide whichever way it goes.
  void ToggleAutoSkill(bool isOn);
  void ToggleSleepOption();
  void ToggleVFXOption();
  void ToggleSFXOption();
  void ToggleShakeOption();
  void ToggleBGMOption();
  void ToggleQualityOption();

  /// Sets 30 frames a second with low quality and 60 without, as when the sleep screen closes.
  void ApplyQualityFrameRate() const;

 protected:
  void OnCreate() override;

 private:
  void Invert(bool& setting);

  struct Option _option;
};

/// Gives the sound the player's settings.
class StoredOptionPort final : public OptionPort {
 public:
  Option CurrentOption() const override { return OptionManager::Instance().Option(); }
};

}  // namespace raxen
