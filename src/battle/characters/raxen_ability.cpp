/*
 * Keeps the Raxen gauge and the time left, and shows the mode's effects. Blows outside the mode
 * fill the gauge, StartRaxen empties it and sets the clock, and ProcessAbility counts down. When
 * time runs out, the ability asks the player to end the mode, and he calls back into ResetRaxen.
 */
#include "battle/characters/raxen_ability.h"

#include <algorithm>

#include "battle/characters/player_object.h"
#include "battle/presentation/background_manager.h"
#include "engine/particles/particle_effect.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

namespace {

constexpr Vec2 kEyePosition{0.55f, 2.6f};

SceneObject& AddEffect(SceneObject& parent, const char* effect) {
  SceneObject& object = parent.CreateChild(effect);
  object.AddComponent<ParticleEffect>(effect);
  return object;
}

}  // namespace

void RaxenVFXContainer::OnAttach() {
  _raxenIdleVfxs = &Object().CreateChild("Idle");
  _raxenIdleVfxs->SetActive(false);
  // The aura and the eye hang below one node, so a single switch shows or hides both.
  AddEffect(*_raxenIdleVfxs, "raxen_aura");
  _raxenEyeEffect = &AddEffect(*_raxenIdleVfxs, "raxen_eye");
  _raxenEyeEffect->SetLocalPosition(kEyePosition);
  _raxenEnterEffect = &AddEffect(Object(), "raxen_enter");
  _raxenEnterEffect->SetActive(false);
}

void RaxenVFXContainer::ChangeRaxenEffectActivation(bool isOn) {
  BackgroundManager::Instance().SetActiveRaxenBackground(isOn);
  _raxenIdleVfxs->SetActive(isOn);
  _raxenEnterEffect->SetActive(isOn);
}

void RaxenAbility::Init() {
  CharacterAbility::Init();
  _raxenVFXContainer = Object().GetComponentInChildren<RaxenVFXContainer>();
  _player = dynamic_cast<PlayerObject*>(_onwerObject);
}

void RaxenAbility::ProcessAbility(float deltaTime) {
  if (!IsRaxenMode()) return;
  _remainTime = std::max(0.0f, _remainTime - deltaTime);
  // The mode was on a moment ago, so this is true only in the update in which time runs out.
  if (!IsRaxenMode()) _player->SetRaxenState(false);
}

void RaxenAbility::OnPlayerAttack() {
  if (IsRaxenMode()) return;
  // A full gauge stays at its maximum.
  _gauge = std::min(_gauge + 1, MaxGauge());
  RefreshEvent::Trigger(Enum_RefreshEventType::Raxen);
}

void RaxenAbility::SetGaugeMax() {
  _gauge = MaxGauge();
  RefreshEvent::Trigger(Enum_RefreshEventType::Raxen);
}

void RaxenAbility::StartRaxen() {
  // Read from the player's own sheet and fixed for this run of the mode.
  Duration = static_cast<float>(PlayerDataManager::PlayerDataContainer().Stat[Enum_StatType::RaxenDuration]);
  _remainTime = Duration;
  _gauge = 0;
  ChangeActivationRaxenVFX();
}

void RaxenAbility::ResetRaxen() {
  _gauge = 0;
  _remainTime = 0;
  // Comes after the time is cleared, because the effects follow IsRaxenMode.
  ChangeActivationRaxenVFX();
}

void RaxenAbility::ChangeActivationRaxenVFX() { _raxenVFXContainer->ChangeRaxenEffectActivation(IsRaxenMode()); }

void RaxenEvent::Trigger(Enum_RaxenEventType type) { GameEventManager::TriggerGameEvent(RaxenEvent{type}); }

RaxenerStat::RaxenerStat() {
  _stat[Enum_StatType::Damage] = _stat[Enum_StatType::AttackSpeed] = _stat[Enum_StatType::MoveSpeed] = 1;
}

double RaxenerStat::GetStatValue(Enum_StatType type, bool ignoreCondition) const {
  // Outside the mode each stat reads as 0, unless the caller ignores the condition.
  return _isOn || ignoreCondition ? _stat[type] : 0;
}

}  // namespace raxen
