/*
 * Keeps the settings in memory, reads them on creation to choose the first frame rate, and writes
 * them back whenever one is switched. Loading and saving share one field description, so both
 * sides agree on the record. The music and quality switches also pass the new value on, to the
 * sound and to the frame rate.
 */
#include "gamedata/save/option_manager.h"

#include "engine/platform/time.h"
#include "engine/storage/record_file.h"
#include "framework/debug.h"
#include "framework/sound_manager.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"

namespace raxen {
namespace {

/// The name of the file, and of the record in it.
constexpr std::string_view kOptionRecord = "Option";

constexpr int kLowFrameRate = 30;
constexpr int kStartFrameRate = 45;
constexpr int kFullFrameRate = 60;

// Adds a description but no fields, so copying it back into an Option loses nothing.
struct StoredOption : Option {
  void Describe(SaveArchive& archive) {
    STORED(AutoSleep);
    STORED(VFX);
    STORED(BGM);
    STORED(SFX);
    STORED(BGMVolume);
    STORED(SFXVolume);
    STORED(LowQuality);
    STORED(AutoSkill);
    STORED(AutoRaxen);
    STORED(UseShake);
    STORED(ShakeStrength);
  }
};

}  // namespace

void OptionManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  LoadOptionSetting();
  Time::SetTargetFrameRate(_option.LowQuality ? kLowFrameRate : kStartFrameRate);
}

void OptionManager::LoadOptionSetting() {
  // The defaults come first, so they stay in force when the record is missing or unreadable.
  _option = {};
  const std::optional<std::string> text = RecordFile(kOptionRecord).ReadText(kOptionRecord);
  if (!text) return;
  try {
    // Reading fills a separate object: a record that fails halfway leaves the defaults whole, not
    // mixed with a few stored values.
    StoredOption stored;
    SaveArchive::Read(*text, [&](SaveArchive& archive) { stored.Describe(archive); });
    _option = stored;
  } catch (const MalformedSave& error) {
    Debug::LogError(std::string("The options are unreadable and start afresh: ") + error.what());
  }
}

void OptionManager::SaveOption() const {
  // Describe works on fields it may write to, so this const method hands it a copy.
  StoredOption stored{_option};
  const std::string text = SaveArchive::Write([&](SaveArchive& archive) { stored.Describe(archive); });
  RecordFile(kOptionRecord).WriteText(kOptionRecord, text);
}

void OptionManager::ToggleAutoRaxenMode(bool isOn) {
  _option.AutoRaxen = isOn;
  SaveOption();
}

void OptionManager::ToggleAutoSkill(bool isOn) {
  _option.AutoSkill = isOn;
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Skill_Auto, 1);
  SaveOption();
}

void OptionManager::ToggleSleepOption() { Invert(_option.AutoSleep); }
void OptionManager::ToggleVFXOption() { Invert(_option.VFX); }
void OptionManager::ToggleSFXOption() { Invert(_option.SFX); }
void OptionManager::ToggleShakeOption() { Invert(_option.UseShake); }

void OptionManager::ToggleBGMOption() {
  Invert(_option.BGM);
  // Must follow the flip, so that the sound finds the new setting.
  SoundManager::Instance().SetBGMVolume();
}

void OptionManager::ToggleQualityOption() {
  Invert(_option.LowQuality);
  ApplyQualityFrameRate();
}

void OptionManager::ApplyQualityFrameRate() const {
  Time::SetTargetFrameRate(_option.LowQuality ? kLowFrameRate : kFullFrameRate);
}

// The reference must point into _option, or SaveOption would not write the change.
void OptionManager::Invert(bool& setting) {
  setting = !setting;
  SaveOption();
}

}  // namespace raxen
