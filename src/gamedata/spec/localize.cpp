#include "gamedata/spec/localize.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/refresh_event.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

struct LanguageState {
  std::optional<int> language;
  Signal<> onLanguageChange;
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
    language = Preferences::GetInt(LANGUAGE_KEY, DeviceLanguageNumber());
    if (!Preferences::HasKey(LANGUAGE_KEY)) Preferences::SetInt(LANGUAGE_KEY, *language);
  }
  return *language;
}

void Localize::SetLanguage(int language) {
  PerRun<LanguageState>().language = language;
  Preferences::SetInt(LANGUAGE_KEY, language);
  RefreshLocalizeTexts();
  RefreshEvent::Trigger(Enum_RefreshEventType::Language);
}

Signal<>& Localize::OnLanguageChange() { return PerRun<LanguageState>().onLanguageChange; }

std::string Localize::GetString(std::string_view key) {
  const LocalizationData* row = SpecDataManager::Instance().GetLocalizedText(key);
  if (!row) return std::string(key);
  return Language() == kKorean ? row->kr : row->en;
}

}  // namespace raxen
