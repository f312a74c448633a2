/*
 * Draws rewards into cells that are reused from one list to the next. Fill matches the number of
 * cells to the rewards, Init decides whether a cell shows at all, and Draw sets its pictures and
 * text. Because a cell may have held another reward before, Draw sets every part, including those
 * it hides.
 */
#include "ui/framework/ui_reward_slot.h"

#include <optional>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/format.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RewardSlot::Init(const Reward& reward) {
  if (!(reward.Amount > 0) || reward.Index < 0) return Close();
  if (reward.EnumRewardType <= Enum_RewardType::Rune) Draw(reward);
  Object().SetActive(true);
}

// Stays in force through later Init calls, which change the text but do not show it again.
void UI_RewardSlot::HideAmount() { _txtCount->Object().SetActive(false); }

void UI_RewardSlot::Fill(std::vector<UI_RewardSlot*>& cells, SceneObject& parent, std::span<const Reward> rewards) {
  while (cells.size() < rewards.size()) cells.push_back(&World::Instantiate(kit::PrefabOf<UI_RewardSlot>(), &parent));
  // With five cells and three rewards, the first three are drawn and the last two hidden.
  for (size_t i = 0; i < cells.size(); ++i) i < rewards.size() ? cells[i]->Init(rewards[i]) : cells[i]->Close();
}

void UI_RewardSlot::Draw(const Reward& reward) {
  const Enum_RewardType type = reward.EnumRewardType;
  const auto& spec = SpecDataManager::Instance();
  std::optional<Enum_ItemGrade> grade;
  // Stars light up to and including this index, so -1 lights none and a star value of 2 lights
  // three.
  int lastStar = -1;
  if (type == Enum_RewardType::Skill) {
    grade = spec.GetSpecSkill().at(reward.Index).grade;
  } else if (type != Enum_RewardType::Currency && type != Enum_RewardType::Rune) {
    const auto& item = *spec.GetEquipmentTypeSpecData(RewardManager::ConvertToEquipmentType(type)).at(reward.Index);
    grade = item.grade;
    lastStar = item.star;
  }

  const auto& assets = AssetManager::Instance();
  _imgIcon->SetSprite(assets.GetSprite(type, reward.Index));
  // A reward without a grade, such as a currency, gets the D frame but no grade badge.
  _imgFrame->SetSprite(assets.GetFrameSprite(grade.value_or(Enum_ItemGrade::D)));
  _imgIconClass->Object().SetActive(grade.has_value());
  if (grade) _imgIconClass->SetSprite(assets.GetGradeSprite(*grade));
  _txtCount->SetText(type == Enum_RewardType::Skill ? "" : Format("{0}", reward.Amount));
  for (int i = 0; i < CountOf(_imgStarList); ++i) _imgStarList[i]->Object().SetActive(i <= lastStar);
}

}  // namespace raxen
