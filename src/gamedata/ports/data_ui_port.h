#pragma once

#include <string>
#include <vector>

#include "engine/core/port.h"
#include "engine/core/signal.h"
#include "gamedata/save/reward.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// The dialogs, toasts and red dots that data operations call up. This base shows nothing.
class DataUiPort {
 public:
  virtual ~DataUiPort() = default;

  /// The shared confirmation popup, with texts already localized. It has a cancel button if it has a cancel action.
  virtual void OpenPopupOK(const std::string& /*title*/, const std::string& /*desc*/, Action /*okAction*/,
                           Action /*cancelAction*/) {}

  /// An empty list opens nothing.
  virtual void OpenRewardPopup(const std::vector<Reward>& /*rewards*/) {}
  virtual void OpenOfflineReward(const std::vector<Reward>& /*rewards*/, int /*second*/) {}
  virtual void OpenContentUnlock(const std::vector<Enum_ContentType>& /*unlockContents*/) {}

  /// Offers the best owned item of a kind for a one-tap equip.
  virtual void OpenEquipmentToast(Enum_EquipmentType /*type*/) {}

  /// Refresh the red dots of the bottom menu.
  virtual void SetEquipmentAlarm() {}
  virtual void SetSkillAlarm() {}
};

inline DataUiPort& DataUi() { return Port<DataUiPort>::Get(); }

}  // namespace raxen
