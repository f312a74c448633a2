/*
 * Keeps the offline rewards and the time away, and shows them until the player confirms. Opening
 * restarts a guard timer, which OnFrame advances. Until it reaches 1.5 s, both the button and
 * Close refuse.
 */
#include "ui/framework/ui_popup_offline_reward.h"

#include "engine/platform/time.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"

namespace raxen {

constexpr float kGuardSeconds = 1.5f;

void UI_Popup_OfflineReward::Open(const std::vector<Reward>& rewards, int second) {
  if (rewards.empty()) return _rewardDatas.clear();
  if (second < 0) return;
  _rewardDatas = rewards;
  _second = second;
  Open();
}

void UI_Popup_OfflineReward::Open() {
  SafeSetActive(true);
  Refresh();
  _timer = 0;
  // Locked at once, without waiting for the next OnFrame to do it.
  _btnClose->SetInteractable(false);
}

void UI_Popup_OfflineReward::Refresh() {
  if (_rewardDatas.empty()) return;
  // For example, 3725 seconds read 01:02:05.
  _txtOfflineTime->SetText(Format("{0:D2}:{1:D2}:{2:D2}", _second / 3600 % 24, _second / 60 % 60, _second % 60));
  Localize::SetLocalizeFont(*_txtOfflineTime);
  UI_RewardSlot::Fill(_rewardCells, *_contentTransform, _rewardDatas);
}

void UI_Popup_OfflineReward::Close() {
  if (_timer < kGuardSeconds) return;
  _rewardDatas.clear();
  SafeSetActive(false);
}

void UI_Popup_OfflineReward::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Hidden directly, because Close would return early while _timer is still 0.
  SafeSetActive(false);
}

void UI_Popup_OfflineReward::OnFrame() {
  _timer += Time::Delta();
  _btnClose->SetInteractable(_timer >= kGuardSeconds);
}

}  // namespace raxen
