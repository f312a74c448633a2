/*
 * Shows one prize large over the cards for a set time. Open fills in colour, slot and name while
 * the overlay is still transparent, then starts Perform, which fades it in, lets the prize grow,
 * waits, and fades out into Close. Closing deactivates the object, and OnDeactivate then kills the
 * tweens on the group and the prize.
 */
#include "ui/screens/summon/ui_gacha_spotlight.h"

#include "engine/async/waits.h"
#include "engine/tween/tween.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/equipment_text.h"

namespace raxen {

namespace {

/// The card's own burst is seen first, and the cards once more before the reveal goes on.
constexpr float kLeadIn = 0.55f;
constexpr float kLeadOut = 0.55f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kRiseSeconds = 0.45f;

}  // namespace

void UI_Gacha_Spotlight::Open(const Reward& reward, float seconds) {
  // Ends the tweens of an earlier prize before the values they change are reset.
  Close();
  const SpecDataManager& spec = SpecDataManager::Instance();
  const Color color = ColorValue::GetColorByGrade(spec.GetItemGrade(reward.EnumRewardType, reward.Index));
  for (Image* light : {_imgGlow, _imgRays}) light->SetColor(color.WithAlpha(light->Alpha()));
  _rewardSlot->Init(reward);
  // Skills are named by a numbered key, so index 7 reads "Skill_07"; other rewards take their name
  // from the equipment table.
  if (reward.EnumRewardType == Enum_RewardType::Skill) {
    Localize::SetLocalizeText(*_txtName, Format("Skill_{0:D2}", reward.Index));
  } else {
    const auto& items = spec.GetEquipmentTypeSpecData(RewardManager::ConvertToEquipmentType(reward.EnumRewardType));
    ShowItemName(*_txtName, *items.at(reward.Index));
  }
  _canvasGroup->SetAlpha(0);
  _prize->SetActive(false);
  Object().SetActive(true);
  StartRoutine(Perform(seconds));
}

Task<> UI_Gacha_Spotlight::Perform(float seconds) {
  co_await WaitRealSeconds(kLeadIn);
  Tween::Fade(*_canvasGroup, 1, kFadeSeconds).SetUnscaled();
  _prize->SetLocalScale({0.2f, 0.2f});
  _prize->SetActive(true);
  Tween::Scale(*_prize, 1, kRiseSeconds).SetEase(Ease::OutBack).SetUnscaled();

  // For 3.5 seconds this waits 2.4, so the fade starts at 2.95 and ends at about 3.2. `seconds`
  // has to exceed the 1.1 of both leads.
  co_await WaitRealSeconds(seconds - kLeadIn - kLeadOut);
  Tween::Fade(*_canvasGroup, 0, kFadeSeconds).SetUnscaled().OnComplete([this] { Close(); });
}

void UI_Gacha_Spotlight::OnDeactivate() {
  Tween::KillAll(*_canvasGroup);
  Tween::KillAll(*_prize);
}

}  // namespace raxen
