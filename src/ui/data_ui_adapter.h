#pragma once

#include "gamedata/ports/data_ui_port.h"

namespace raxen {

/// Opens the dialogs, toasts and red dots that the data layer asks for. In a scene without them it does nothing.
class DataUiAdapter final : public DataUiPort {
 public:
  void OpenPopupOK(const std::string& title, const std::string& desc, Action okAction, Action cancelAction) override;
  void OpenRewardPopup(const std::vector<Reward>& rewards) override;
  void OpenOfflineReward(const std::vector<Reward>& rewards, int second) override;
  void OpenContentUnlock(const std::vector<Enum_ContentType>& unlockContents) override;
  void OpenEquipmentToast(Enum_EquipmentType type) override;
  void SetEquipmentAlarm() override;
  void SetSkillAlarm() override;
};

}  // namespace raxen
