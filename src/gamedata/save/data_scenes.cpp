/*
 * Creates one scene object for each data manager, named after the manager's type. The three from
 * AddBootDataManagers are marked to survive a change of scene, while those from
 * AddGameDataManagers carry no such mark.
 */
#include "gamedata/save/data_scenes.h"

#include "engine/scene/world.h"
#include "framework/dont_destroy_on_load.h"
#include "gamedata/progression/equipment_set_manager.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/offline_reward_manager.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

template <class Manager>
SceneObject& AddManager() {
  // Returns the object instead of the manager, so that the caller can chain further components
  // onto it.
  return SceneObject::Create(TypeName<Manager>()).template AddComponent<Manager>().Object();
}

}  // namespace

void AddBootDataManagers() {
  // Comes before the managers, so that one that reads an option while it starts finds the port
  // wired.
  Port<OptionPort>::Wire<StoredOptionPort>();
  AddManager<SpecDataManager>().AddComponent<DontDestroyOnLoad>();
  AddManager<TimeManager>().AddComponent<DontDestroyOnLoad>();
  AddManager<PlayerDataManager>().AddComponent<DontDestroyOnLoad>();
}

void AddGameDataManagers() {
  AddManager<OptionManager>();
  AddManager<ContentUnlockManager>();
  AddManager<AlarmManager>();
  AddManager<GachaManager>();
  AddManager<EquipmentSetManager>();
  AddManager<OfflineRewardManager>();
}

}  // namespace raxen
