#pragma once

#include "framework/ports/language_port.h"
#include "gamedata/spec/localize.h"

namespace raxen {

/// Makes the number texts follow the language chosen in Localize. The app wires it.
class ChosenLanguage final : public LanguagePort {
 public:
  bool IsKorean() const override { return Localize::Language() == Localize::kKorean; }
};

}  // namespace raxen
