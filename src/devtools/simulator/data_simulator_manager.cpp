/*
 * Fills the simulator's panel when the component is created, with a field for each gold growth
 * stat and one for experience, then puts itself on the popup stack. Close undoes this in reverse.
 */
#include "devtools/simulator/data_simulator_manager.h"

#include <nlohmann/json.hpp>

#include "devtools/simulator/simulator_fields.h"
#include "devtools/simulator/simulator_panels.h"
#include "framework/debug.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

void DataSimulatorManager::OnCreate() {
  UseSimulatorFrameRate();
  GenerateStatButtons();
  GenerateAddExpButton();
  Open();
}

void DataSimulatorManager::Close() {
  // Leaves the stack before its objects are destroyed, so the stack does not keep a popup that is
  // gone.
  PopupStack::Pop(*this);
  Object().Parent()->Destroy();
}

void DataSimulatorManager::GenerateStatButtons() {
  // The part's stored form lists its fields in the order of their declaration.
  const auto fields = nlohmann::ordered_json::parse(PlayerDataManager::GoldGrowthData().ToJson());
  for (const auto& [name, value] : fields.items()) {
    // A stored name that is no upgrade stat is logged and skipped, and the rest still get their
    // fields.
    if (const auto stat = EnumUtils::TryParse<Enum_UpgradeStat>(name)) {
      _statFields.push_back(&World::Instantiate(prefUpgradeField, statUpgradePanel));
      _statFields.back()->SetFieldData(*stat);
    } else {
      Debug::LogFormat("{0} is no Enum_UpgradeStat", name);
    }
  }
}

void DataSimulatorManager::GenerateAddExpButton() {
  // The callback does nothing, but it is not empty, so the field does not report it as missing.
  World::Instantiate(prefAddValueField, statUpgradePanel).SetFieldData("add exp", [](double /*exp*/) {});
}

}  // namespace raxen
