/*
 * Shows granted rewards and closes itself after a while, with OnFrame counting the time since the
 * last Open.
 */
#include "ui/framework/ui_reward_popup.h"

#include "engine/platform/time.h"
#include "ui/framework/ui_reward_slot.h"

namespace raxen {

constexpr float kSecondsShown = 5;

void UI_RewardPopup::Open(const std::vector<Reward>& rewards) {
  _rewardDatas = rewards;
  if (!rewards.empty()) Open();
}

void UI_RewardPopup::Open() {
  SafeSetActive(true);
  Refresh();
  // Rewards that arrive while the popup is up replace the old ones and get the full five seconds.
  _timer = 0;
}

void UI_RewardPopup::Refresh() {
  if (!_rewardDatas.empty()) UI_RewardSlot::Fill(_rewardCells, *_contentTransform, _rewardDatas);
}

void UI_RewardPopup::Close() {
  // The cells are hidden but kept, so the next Fill can reuse them.
  for (UI_RewardSlot* cell : _rewardCells) cell->Close();
  _rewardDatas.clear();
  SafeSetActive(false);
}

void UI_RewardPopup::OnCreate() {
  SingletonBehaviour::OnCreate();
  Close();
}

void UI_RewardPopup::OnFrame() {
  _timer += Time::Delta();
  if (_timer < kSecondsShown) return;
  _timer = 0;
  Close();
}

}  // namespace raxen
