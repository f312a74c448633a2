/*
 * Turns queued drops into short notices. The pump takes at most one drop from the queue per
 * interval and gives it to one of the panel's children, which fills in its name, icon and amount
 * and then closes on its own timer.
 */
#include "ui/hud/ui_drop_item_panel.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/tween/animator.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr double kPumpInterval = 0.1;
constexpr double kDisplayTime = 2;
constexpr double kLeaveTime = 0.2;

std::string NameKeyOf(const Reward& reward) {
  if (reward.EnumRewardType == Enum_RewardType::Currency) {
    return Format("Currency_{0}", static_cast<Enum_CurrencyType>(reward.Index));
  }
  const Enum_EquipmentType type = RewardManager::ConvertToEquipmentType(reward.EnumRewardType);
  // The ID is padded to three digits, so 7 gives Equipment_007.
  return Format("Equipment_{0:D3}",
                SpecDataManager::Instance().GetEquipmentTypeSpecData(type).at(reward.Index)->fieldID);
}

}  // namespace

void UI_DropItemInfo::Init(const Reward& dropItemInfo) {
  Localize::SetLocalizeText(*_dropItemNameText, NameKeyOf(dropItemInfo));
  _dropItemImage->SetSprite(AssetManager::Instance().GetSprite(dropItemInfo.EnumRewardType, dropItemInfo.Index));
  _dropItemCountText->SetText("x " + DoubleExtension::ToUnitString(dropItemInfo.Amount));
  Object().SetActive(true);
  // Keeps the children in order of showing, so that the first child is the oldest when
  // ShowDropItemInfo needs one to reuse.
  Object().SetAsLastSibling();
  StartRoutine(CloseInTime());
}

// A notice is taken for about 2.2 seconds in all, as it stays active until its closing animation
// has had its time.
Task<> UI_DropItemInfo::CloseInTime() {
  co_await WaitRealSeconds(kDisplayTime);
  _animator->SetTrigger("Close");
  co_await WaitRealSeconds(kLeaveTime);
  OnClose();
}

void UI_DropItemPanel::ShowDropItemInfo() {
  if (_dropItemInfos.empty()) return;
  // Copied, as pop destroys the element. Popping before the notice is filled also means that a
  // drop that fails is dropped and not tried again.
  const Reward reward = _dropItemInfos.front();
  _dropItemInfos.pop();

  const auto notices = Object().Children();
  const auto free = std::ranges::find(notices, false, &SceneObject::ActiveSelf);
  // With four notices, the fifth drop of a burst comes about 0.4 seconds after the first, finds
  // none free and takes over the first one's.
  SceneObject& notice = free != notices.end() ? **free : *notices.front();
  notice.SetActive(false);  // Stops the timer of one that is still showing.
  notice.GetComponent<UI_DropItemInfo>()->Init(reward);
}

void UI_DropItemPanel::OnStart() { StartRoutine(Pump()); }

Task<> UI_DropItemPanel::Pump() {
  while (true) {
    // A drop that the tables do not know must not end the pump.
    Guarded([this] { ShowDropItemInfo(); });
    co_await WaitRealSeconds(kPumpInterval);
  }
}

}  // namespace raxen
