#include "app/wiring.h"

#include "gamedata/spec/chosen_language.h"
#include "ui/data_ui_adapter.h"

namespace raxen {

void WirePorts() {
  Port<LanguagePort>::Wire<ChosenLanguage>();
  Port<DataUiPort>::Wire<DataUiAdapter>();
}

}  // namespace raxen
