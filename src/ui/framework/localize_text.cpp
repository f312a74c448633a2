#include "ui/framework/localize_text.h"

#include "engine/widgets/text.h"
#include "gamedata/spec/localize.h"

namespace raxen {

void LocalizeText::SetLocalizeText() {
  if (_txt != nullptr) Localize::SetLocalizeText(*_txt, _localizeKey);
}

// At creation rather than at start, so that a screen which measures itself as it opens measures the real texts.
void LocalizeText::OnCreate() {
  _txt = GetComponent<Text>();
  if (_txt == nullptr) return;
  _localizeKey = _txt->GetText();
  SetLocalizeText();
  Localize::OnLanguageChange().Add(*this, [this] { SetLocalizeText(); });
}

}  // namespace raxen
