// The side of Localize that touches text widgets.

#include <map>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text_block.h"
#include "gamedata/spec/localize.h"

namespace raxen {
namespace {

// One entry per device language that has been asked for; a null entry records a load that gave no
// font.
struct FontDictionary {
  std::map<SystemLanguage, const Font*> fonts;
};

}  // namespace

const Font* Localize::GetFont() {
  const SystemLanguage language = Device::Language();
  const auto [entry, isNew] = PerRun<FontDictionary>().fonts.try_emplace(language);
  // The entry is inserted as null before the load, so a font that is missing is not looked for
  // again on each call.
  if (isNew) entry->second = Font::Load(language == SystemLanguage::Korean ? "Font/Korean" : "Font/Default");
  return entry->second;
}

void Localize::SetLocalizeFont(TextBlock& text) {
  // Leaves the widget alone when it already shows this font.
  if (const Font* font = GetFont(); text.GetFont() != font) text.SetFont(font);
}

void Localize::Show(TextBlock& text, std::string_view words) {
  text.SetText(words);
  SetLocalizeFont(text);
}

}  // namespace raxen
