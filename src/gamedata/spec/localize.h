#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "framework/format.h"

namespace raxen {

class Font;
class TextBlock;

/// The front of the text document: looks keys up in the chosen language, remembers that language, and tells the
/// screens when it changes. A key that has no row stands for itself.
class Localize {
 public:
  static constexpr std::string_view LANGUAGE_KEY = "Language";

  /// Language numbers as the preference stores them. Every language but Korean reads English.
  static constexpr int kOtherLanguage = 0;
  static constexpr int kEnglish = 10;
  static constexpr int kKorean = 23;

  /// The first run stores the device's language, so a later change of the device's leaves the game's alone.
  static int Language();

  /// Stores the choice, fires OnLanguageChange and then raises the Language refresh.
  static void SetLanguage(int language);

  static Signal<>& OnLanguageChange();
  static void RefreshLocalizeTexts() { OnLanguageChange().Raise(); }

  static std::string GetString(std::string_view key);

  template <class... Args>
  static std::string GetStringFormat(std::string_view key, const Args&... args) {
    return Format(GetString(key), args...);
  }

  /// The font of the device's language, not of the chosen one. Null when its asset is missing.
  static const Font* GetFont();

  /// Copies nothing, so that a text shown again as it stands costs no allocation.
  static void SetLocalizeText(TextBlock& text, std::string_view localizeKey) { Show(text, Find(localizeKey)); }

  template <class... Args>
  static void SetLocalizeText(TextBlock& text, std::string_view localizeKey, const Args&... args) {
    Show(text, GetStringFormat(localizeKey, args...));
  }

  static void SetLocalizeFont(TextBlock& text);

 private:
  /// The key's text in the chosen language, held by the text document; or else the key itself.
  static std::string_view Find(std::string_view key);
  static void Show(TextBlock& text, std::string_view words);
};

}  // namespace raxen
