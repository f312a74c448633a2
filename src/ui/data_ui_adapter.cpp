/*
 * Passes each request of the data layer to the widget that shows it. Each method looks its widget
 * up at the time of the call and keeps no pointer, so widgets may come and go with their scenes. A
 * request that finds no widget is dropped, not held for later.
 */
#include "ui/data_ui_adapter.h"

#include "ui/framework/ui_popup_offline_reward.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_reward_popup.h"
#include "ui/framework/ui_toast_equipment.h"
#include "ui/hud/ui_bottom_menu.h"
#include "ui/hud/ui_content_unlock.h"

namespace raxen {

void DataUiAdapter::OpenPopupOK(const std::string& title, const std::string& desc, Action okAction,
                                Action cancelAction) {
  // Without a popup neither action is run, so a caller cannot count on one of them being called
  // back.
  if (auto* popup = UI_Popup_OK::TryGetInstance())
    popup->Open(title, desc, std::move(okAction), std::move(cancelAction));
}

void DataUiAdapter::OpenRewardPopup(const std::vector<Reward>& rewards) {
  if (auto* popup = UI_RewardPopup::TryGetInstance()) popup->Open(rewards);
}

void DataUiAdapter::OpenOfflineReward(const std::vector<Reward>& rewards, int second) {
  if (auto* popup = UI_Popup_OfflineReward::TryGetInstance()) popup->Open(rewards, second);
}

void DataUiAdapter::OpenContentUnlock(const std::vector<Enum_ContentType>& unlockContents) {
  if (auto* banner = UI_ContentUnlock::TryGetInstance()) banner->Open(unlockContents);
}

void DataUiAdapter::OpenEquipmentToast(Enum_EquipmentType type) {
  if (auto* toast = UI_Toast_Equipment::TryGetInstance()) toast->Open(type);
}

void DataUiAdapter::SetEquipmentAlarm() {
  if (auto* menu = UI_BottomMenu::TryGetInstance()) menu->SetEquipmentAlarm();
}

void DataUiAdapter::SetSkillAlarm() {
  if (auto* menu = UI_BottomMenu::TryGetInstance()) menu->SetSkillAlarm();
}

}  // namespace raxen
