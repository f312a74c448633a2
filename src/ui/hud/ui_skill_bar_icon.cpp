/*
 * Shows one skill slot: icon, frame, lock, cooldown and the effects for ready and used. The row
 * calls InitSkill with the slot index, which resets the slot's state and then takes over the
 * skill. From then on OnFrame polls the skill for its cooldown and calls SetReady when its
 * readiness changes. A null skill is an empty slot, which OnFrame and Refresh skip.
 */
#include "ui/hud/ui_skill_bar_icon.h"

#include "battle/ports/guide_port.h"
#include "battle/skills/player_skill.h"
#include "engine/particles/particle_effect.h"
#include "framework/asset_manager.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/skill_slot_lock.h"

namespace raxen {

namespace {

// The object is activated before Play because InitSkill and SetReady leave these effects inactive.
void Replay(ParticleEffect& effect) {
  effect.Object().SetActive(true);
  effect.Play();
}

}  // namespace

void UI_SkillBarIcon::InitSkill(PlayerSkill* skill, int slotIndex) {
  _onReady->Object().SetActive(false);
  _OnActive->Object().SetActive(false);
  // Starting from not ready, an active skill that can be used at once plays its ready effect on
  // the next frame.
  _isReady = false;
  _slotIndex = slotIndex;
  _isLock = !PlayerDataManager::SkillData().IsSlotUnlock(slotIndex);
  _onSkillLock->SetActive(_isLock);
  InitSkill(skill);
}

void UI_SkillBarIcon::InitSkill(PlayerSkill* skill) {
  // The same skill again needs no new sprites. Null is let through, so that an empty slot is
  // cleared even when _skill was null already.
  if (skill != nullptr && skill == _skill) return;
  _skill = skill;
  if (_skill != nullptr) return Refresh();
  _imgSkillCooldown->SetFillAmount(0);
  _seconds.Clear(*_txtSkillCooldown);
  _imgSkillIcon->SetEnabled(false);
  _imgFrame->SetEnabled(false);
}

void UI_SkillBarIcon::Refresh() {
  if (_skill == nullptr) return;
  const AssetManager& assets = AssetManager::Instance();
  _imgSkillIcon->SetEnabled(true);
  _imgSkillIcon->SetSprite(assets.GetSprite(Enum_RewardType::Skill, _skill->FieldId()));
  _imgFrame->SetEnabled(true);
  _imgFrame->SetSprite(assets.GetFrameSprite(SpecDataManager::Instance().GetSpecSkill().at(_skill->FieldId()).grade));
}

void UI_SkillBarIcon::OnClickSlot() {
  // While a guide is in progress a locked slot gives no explanation, and the tap uses the skill if
  // there is one.
  if (_isLock && !BattleGuide().IsGuideProgressing()) {
    ExplainSkillSlotLock(_slotIndex);
  } else if (_skill != nullptr) {
    _skill->TryUseSkill();
  }
}

void UI_SkillBarIcon::OnFrame() {
  if (_skill == nullptr) return;
  const bool isReady = _skill->IsSkillEnable();
  _imgSkillCooldown->Object().SetActive(!isReady);
  if (!isReady) {
    // The fill grows as the cooldown runs out: with 0.25 of it remaining the image is filled to
    // 0.75.
    _imgSkillCooldown->SetFillAmount(1 - _skill->RemainCoolTimeNormalized());
    _seconds.Show(*_txtSkillCooldown, _skill->RemainSkillCooldownTime());
  }
  // Only a change gets through, so each effect starts once and not every frame. Passive skills
  // show their cooldown but neither effect.
  if (isReady != _isReady && !_skill->IsPassive) SetReady(isReady);
}

void UI_SkillBarIcon::SetReady(bool isReady) {
  _isReady = isReady;
  if (!isReady) _onReady->Object().SetActive(false);
  Replay(isReady ? *_onReady : *_OnActive);
}

}  // namespace raxen
