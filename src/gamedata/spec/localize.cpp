/*
 * Keeps the chosen language and answers text and font requests from it, from the device's language
 * and from the text document. The language is read from the preferences on first use and held in
 * shared state from then on. Texts follow the chosen language, while fonts follow the device's.
 * Widgets get their words first and then the font.
 */
#include "gamedata/spec/localize.h"

#include <map>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text_block.h"
#include "framework/refresh_event.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

struct LanguageState {
  std::optional<int> language;
  Signal<> onLanguageChange;
  std::map<SystemLanguage, const Font*> FontDictionary;
};

int DeviceLanguageNumber() {
  switch (Device::Language()) {
    case SystemLanguage::English:
      return Localize::kEnglish;
    case SystemLanguage::Korean:
      return Localize::kKorean;
    default:
      return Localize::kOtherLanguage;
  }
}

}  // namespace

int Localize::Language() {
  std::optional<int>& language = PerRun<LanguageState>().language;
  if (!language) {
    // The device's language counts only while no preference is stored. It is then written back,
    // which makes it the stored choice for later runs.
    language = Preferences::GetInt(LANGUAGE_KEY, DeviceLanguageNumber());
    if (!Preferences::HasKey(LANGUAGE_KEY)) Preferences::SetInt(LANGUAGE_KEY, *language);
  }
  return *language;
}

void Localize::SetLanguage(int language) {
  // The new value must be in place before the two notifications below, since listeners that look
  // texts up again read it through Language().
  PerRun<LanguageState>().language = language;
  Preferences::SetInt(LANGUAGE_KEY, language);
  RefreshLocalizeTexts();
  RefreshEvent::Trigger(Enum_RefreshEventType::Language);
}

Signal<>& Localize::OnLanguageChange() { return PerRun<LanguageState>().onLanguageChange; }

std::string Localize::GetString(std::string_view key) { return std::string(Find(key)); }

std::string_view Localize::Find(std::string_view key) {
  const LocalizationData* row = SpecDataManager::Instance().GetLocalizedText(key);
  // On a miss the result views the caller's own characters, so it lives no longer than `key` does.
  if (!row) return key;
  return Language() == kKorean ? row->kr : row->en;
}

const Font* Localize::GetFont() {
  const SystemLanguage language = Device::Language();
  const auto [entry, isNew] = PerRun<LanguageState>().FontDictionary.try_emplace(language);
  if (isNew) entry->second = Font::Load(language == SystemLanguage::Korean ? "Font/Korean" : "Font/Default");
  return entry->second;
}

void Localize::SetLocalizeFont(TextBlock& text) {
  if (const Font* font = GetFont(); text.GetFont() != font) text.SetFont(font);
}

void Localize::Show(TextBlock& text, std::string_view words) {
  text.SetText(words);
  SetLocalizeFont(text);
}

}  // namespace raxen
