/*
 * Links the hero's fight to his skills. OnCreate collects the skill components, fills the slots
 * from the save and then listens for refreshes, which fill them again. OnFrame counts cooldowns
 * and may start one automatic cast, while the On... calls pass events of the fight to the equipped
 * passives and, for attacks and hits, to the set skill. The slot lists point into the full lists
 * from InitSkill, so that must run before any refresh.
 */
#include "battle/skills/player_skill_manager.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/characters/detect_ability.h"
#include "battle/characters/player_object.h"
#include "battle/skills/buff_ability.h"
#include "battle/skills/equipment_set_skill.h"
#include "battle/skills/player_active_skill.h"
#include "engine/core/numeric.h"
#include "engine/core/per_run.h"
#include "engine/platform/time.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

/// The least time between two automatic casts.
constexpr float kSkillIntervalTime = 1.5f;

/// The developers' switch outlives the manager, which each game scene makes anew.
struct CoolTimeCheat {
  bool isOn = false;
};

}  // namespace

// Read when a cooldown starts, so switching it on does not shorten one that is already running.
bool PlayerSkillManager::ZeroCoolTime() { return PerRun<CoolTimeCheat>().isOn; }

void PlayerSkillManager::SetZeroCoolTime(bool isOn) { PerRun<CoolTimeCheat>().isOn = isOn; }

// Must be called before OnCreate, which takes a missing skill parent as a scene without a fight.
// Both parents are needed, as InitSkill uses the second without a test.
void PlayerSkillManager::SetSkillParents(SceneObject& playerSkillParent, SceneObject& equipmentSetSkillParent) {
  _playerSkillParent = &playerSkillParent;
  _equipmentSetSkillParent = &equipmentSetSkillParent;
}

void PlayerSkillManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // One that Instance() has made up, in a scene without a fight, has no skills.
  if (_playerSkillParent == nullptr) return SetEnabled(false);
  // The order matters: RefreshSkill looks skills up in the lists that InitSkill fills, and an
  // event that came in before both would find nothing to equip.
  InitSkill();
  RefreshSkill();
  GameEventManager::AddListener<RefreshEvent>(*this);
}

void PlayerSkillManager::InitSkill() {
  _playerObject = BattleManager::Instance().PlayerObject();
  _detectAbility = _playerObject->GetAbility<DetectAbility>();
  _buffAbility = _playerObject->GetAbility<BuffAbility>();

  _playerSkillList = _playerSkillParent->GetComponentsInChildren<PlayerSkill>(true);
  // The position in the list is the row in the table, so the children must stand in table order.
  // More skills than rows would make at() throw.
  for (size_t i = 0; i < _playerSkillList.size(); ++i) {
    _playerSkillList[i]->InitSkill(SpecDataManager::Instance().GetSpecSkill().at(i), *_playerObject);
    // Inactive until TryUseSkill switches it on. Passive hooks are plain calls and do not depend
    // on it.
    _playerSkillList[i]->SafeSetActive(false);
  }

  _equipmentSetSkillList = _equipmentSetSkillParent->GetComponentsInChildren<EquipmentSetSkill>(true);
  for (EquipmentSetSkill* setSkill : _equipmentSetSkillList) {
    setSkill->InitSkill(*_playerObject);
    setSkill->SafeSetActive(false);
  }
}

// Indices that yield no active skill are dropped, so a position in the result is not a slot
// number.
void PlayerSkillManager::RefreshActiveSkill() {
  _equippedActiveSkills.clear();
  for (const int index : PlayerDataManager::SkillData().GetEquippedIndex(false)) {
    if (PlayerActiveSkill* skill = GetActiveSkill(index)) _equippedActiveSkills.push_back(skill);
  }
}

// Compares the old slots with the new, so that a skill hears just of its own change. From skill 18
// at level 2 and 25 at level 1 to 18 at level 3 and 26 at level 1: 25 gets OnUnEquip, 18 gets
// OnSkillLevelUp, then 26 gets OnEquip and OnHealthChange. One that kept its slot and level hears
// nothing, so its effects are not applied twice.
void PlayerSkillManager::RefreshPassiveSkill() {
  std::vector<EquippedPassive> now;
  for (const int index : PlayerDataManager::SkillData().GetEquippedIndex(true)) {
    if (PlayerPassiveSkill* skill = GetPassiveSkill(index)) now.push_back({skill, skill->Level()});
  }
  // The new list is in place before any hook runs, so an event raised by a hook already reaches
  // the new skills. The loops below walk local copies, which such an event cannot change.
  const std::vector<EquippedPassive> before = std::exchange(_equippedPassiveSkills, now);

  // Leaving skills go first and take back their effects before the new ones add theirs.
  for (const auto& [skill, level] : before) {
    if (std::ranges::find(now, skill, &EquippedPassive::skill) == now.end()) skill->OnUnEquip();
  }
  for (const auto& [skill, level] : now) {
    const auto known = std::ranges::find(before, skill, &EquippedPassive::skill);
    if (known == before.end()) {
      skill->OnEquip();
      skill->OnHealthChange();
    } else if (known->level != level) {
      skill->OnSkillLevelUp();
    }
  }
}

void PlayerSkillManager::RefreshSkill() {
  RefreshActiveSkill();
  RefreshPassiveSkill();
}

void PlayerSkillManager::OnGameEvent(RefreshEvent event) {
  if (event.Type == Enum_RefreshEventType::Skill) RefreshSkill();
}

PlayerSkill* PlayerSkillManager::GetSkill(int index) const {
  return HasIndex(_playerSkillList, index) ? _playerSkillList[index] : nullptr;
}

PlayerActiveSkill* PlayerSkillManager::GetActiveSkill(int index) const {
  // The cast of a null pointer is null, so a bad index and a skill of the other kind end alike.
  return dynamic_cast<PlayerActiveSkill*>(GetSkill(index));
}

PlayerPassiveSkill* PlayerSkillManager::GetPassiveSkill(int index) const {
  return dynamic_cast<PlayerPassiveSkill*>(GetSkill(index));
}

void PlayerSkillManager::TryEquipSetSkill(int index) {
  // With an index outside the list, the set skill worn so far stays equipped.
  if (HasIndex(_equipmentSetSkillList, index)) _equippedSetSkill = _equipmentSetSkillList[index];
}

template <class Visit>
void PlayerSkillManager::ForEachPassive(Visit visit) {
  // Goes by index and reads the size anew each time, because a hook may lead to a refresh that
  // replaces the list. Iterators would dangle then.
  for (size_t i = 0; i < _equippedPassiveSkills.size(); ++i) visit(*_equippedPassiveSkills[i].skill);
}

template <class Visit>
void PlayerSkillManager::ForEachEquipped(Visit visit) {
  for (size_t i = 0; i < _equippedActiveSkills.size(); ++i) visit(*_equippedActiveSkills[i]);
  ForEachPassive(visit);
}

void PlayerSkillManager::OnFrame() {
  // Outside a running battle, or while the hero is dead, cooldowns and the cast interval stand
  // still.
  if (!BattleManager::Instance().IsBattleRunning() || _playerObject->IsDeath()) return;

  const float deltaTime = Time::Delta();
  _skillIntervalTimer += deltaTime;
  // Comes before the cast below, so a skill that becomes ready in this frame can be used in it.
  // Skills outside the slots are not counted down and keep their remaining time.
  ForEachEquipped([deltaTime](PlayerSkill& skill) { skill.UpdateCoolTime(deltaTime); });
  if (_equippedSetSkill != nullptr) _equippedSetSkill->UpdateCoolTime(deltaTime);

  // Stops at the first skill that accepts, so one frame casts at most one, and earlier slots have
  // priority. If all refuse, the interval is not reset and the next frame tries again.
  if (MayCastAutomatically() && std::ranges::any_of(_equippedActiveSkills, &PlayerActiveSkill::TryUseSkill)) {
    _skillIntervalTimer = 0;
  }
}

bool PlayerSkillManager::MayCastAutomatically() const {
  // The interval also grows while AutoSkill is off, so the first cast after switching it on need
  // not wait. A monster must be within the plain DetectRange, half the reach that
  // GetTargetMonsters allows.
  return _skillIntervalTimer >= kSkillIntervalTime && OptionManager::Instance().Option().AutoSkill &&
         _detectAbility->Detect(_playerObject->Stat[Enum_StatType::DetectRange]) &&
         !_buffAbility->IsActivateStatusEffect(Enum_Bad_Status_Effect::Silence) &&
         !_buffAbility->IsActivateStatusEffect(Enum_Bad_Status_Effect::Stun);
}

void PlayerSkillManager::ResetSkillCoolTime() {
  // Makes the equipped skills ready. The loop after it covers the whole table but leaves cooldowns
  // alone.
  ForEachEquipped([](PlayerSkill& skill) { skill.ResetSkill(); });
  // A cast whose skill has left the slots must not land in the next fight either.
  for (PlayerSkill* skill : _playerSkillList) {
    skill->Hide();
    skill->StopAllRoutines();
  }
}

void PlayerSkillManager::HideSkills() {
  // Hide is virtual, so casts still under way are stopped too, while cooldowns run on.
  ForEachEquipped([](PlayerSkill& skill) { skill.Hide(); });
}

void PlayerSkillManager::OnAttack(CharacterObject& target) {
  // Passives come first, in slot order, then the set skill.
  ForEachPassive([&target](PlayerPassiveSkill& skill) { skill.OnAttack(target); });
  if (_equippedSetSkill != nullptr) _equippedSetSkill->OnAttack(target);
}

void PlayerSkillManager::OnHit(CharacterObject* from) {
  ForEachPassive([from](PlayerPassiveSkill& skill) { skill.OnHit(from); });
  if (_equippedSetSkill != nullptr) _equippedSetSkill->OnHit(from);
}

void PlayerSkillManager::OnDeath(double& damage) {
  // All passives share one `damage`, so a later slot sees what an earlier one has made of it. The
  // set skill is not asked.
  ForEachPassive([&damage](PlayerPassiveSkill& skill) { skill.OnDeath(damage); });
}

// mem_fn on a virtual member calls the override of the skill at hand.
void PlayerSkillManager::OnEnemyKill() { ForEachPassive(std::mem_fn(&PlayerPassiveSkill::OnEnemyKill)); }

void PlayerSkillManager::OnRaxenStart() { ForEachPassive(std::mem_fn(&PlayerPassiveSkill::OnRaxenStart)); }

void PlayerSkillManager::OnRaxenEnd() { ForEachPassive(std::mem_fn(&PlayerPassiveSkill::OnRaxenEnd)); }

void PlayerSkillManager::OnHealthChange() { ForEachPassive(std::mem_fn(&PlayerPassiveSkill::OnHealthChange)); }

void SkillEvent::Trigger(Enum_SkillEventType type, int index) {
  GameEventManager::TriggerGameEvent(SkillEvent{type, index});
}

}  // namespace raxen
