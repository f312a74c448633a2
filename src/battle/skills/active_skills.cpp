/*
 * Carries out the active skills that need more than the templates offer, by overriding steps of
 * the common skill such as its cast, its hit or its whole coroutine. Harmful and helpful effects
 * travel as buffs through AddBuff, and direct damage goes through HitTarget. Skill 4 runs its own
 * sequence of gathering, flight, impact and hiding, while skill 5 starts a delayed heal for each
 * target that it poisons. Skills 12 and 15 take a price from the hero's health.
 */
#include "battle/skills/active_skills.h"

#include <algorithm>

#include "battle/skills/skill_vfx.h"
#include "engine/async/waits.h"
#include "engine/particles/particle_effect.h"
#include "engine/platform/time.h"
#include "framework/sound_manager.h"

namespace raxen {

namespace {

using Bad = Enum_Bad_Status_Effect;

/// Where the orb gathers, from the hero's feet, and the real seconds that this takes.
constexpr Vec3 kOrbLaunchPoint{1.5f, 2};
constexpr float kOrbGatherTime = 0.2f;

constexpr double kBloodPrice = 0.3;
constexpr double kIronWillDebuffImmunity = 50;

/// The price is a hit like any other: it can be evaded or reduced, and it wakes the skills that answer hits.
void PayInBlood(PlayerObject& hero, CharacterObject* from) {
  // The price shrinks with the health that is left: factors of 0.5 and 1000 make it 150.
  hero.TryTakeHit(hero.CurrentHealth() * hero.Stat[Enum_StatType::Health] * kBloodPrice, Enum_DamageType::Normal, from);
}

}  // namespace

void PlayerSkill_1_Active::OnTargetHit(CharacterObject& target) {
  // Poison is stored as damage a second, so the percentage is rolled into an amount before it goes
  // into the buff.
  target.AddBuff(SkillBuff(RollDamage(SubValue()), Bad::Poison));
}

void PlayerSkill_4_Active::OnAttach() {
  PlayerActiveSkill::OnAttach();
  _starPosition = &Object().CreateChild("LaunchPoint");
  _starPosition->SetLocalPosition(kOrbLaunchPoint);
  _projectile = &AddSkillVFX(Object(), "skill_4_orb");
  _explosion = &AddSkillVFX(Object(), "skill_4_burst");
}

void PlayerSkill_4_Active::Hide() {
  _projectile->Object().SetActive(false);
  _explosion->Object().SetActive(false);
  PlayerActiveSkill::Hide();
}

// The targets are chosen once, before the orb gathers, and are kept through the waits. Without
// any, the flight is skipped, but Active still runs and the skill still hides itself.
Task<> PlayerSkill_4_Active::SkillActiveCoroutine() {
  const CharacterList targets = GetTargetMonsters();
  SetPosition(_playerObject->Position());
  PlaySkillVFX();
  co_await WaitRealSeconds(kOrbGatherTime);

  if (!targets.empty()) {
    PlaySkillVFXAt(*_projectile, _starPosition->Position());
    SoundManager::Instance().PlaySound("raxen_sfx_skill_silenceorb_1");
    for (float timer = 0; timer < flightTime;) {
      // The flight counts game time, so slow motion stretches it, while the gathering above takes
      // real seconds.
      timer += Time::Delta();
      // Read anew each frame, because the whole world is shifted back now and then.
      const Vec3 launch = _starPosition->Position();
      // The end point is the target's present place, so the orb follows a moving target. With a
      // flightTime of 0.5 it is halfway after 0.25 seconds, and the cap at 1 keeps a long last
      // frame from carrying it past.
      Vec3 place = launch + (targets.front()->Position() - launch) * std::min(timer / flightTime, 1.0f);
      place.y = launch.y;
      _projectile->Object().SetPosition(place);
      co_await NextFrame();
    }
  }

  Active(targets);
  co_await WaitSeconds(HideDelay());
  Hide();
}

void PlayerSkill_4_Active::Active(const CharacterList& targets) {
  _projectile->Clear();
  SoundManager::Instance().PlaySound("raxen_sfx_skill_silenceorb_2");
  // The target may have been switched off during the flight, so it is checked again on arrival.
  if (targets.empty() || !targets.front()->IsActiveAndEnabled()) return;

  CharacterObject& target = *targets.front();
  PlaySkillVFXAt(*_explosion, target.PositionCenter());
  // A target that died on the way still gets the burst, but neither silence nor damage.
  if (target.IsDeath()) return;
  target.AddBuff(SkillBuff(SubValue(), Bad::Silence));
  HitTarget(target, GetPlayerSkillDamage());
}

void PlayerSkill_5_Active::Active(const CharacterList& targets) {
  for (CharacterObject* target : targets) {
    if (target->IsTargetable()) OnTargetHit(*target);
  }
}

void PlayerSkill_5_Active::OnTargetHit(CharacterObject& target) {
  const double poison = RollDamage(Value());
  target.AddBuff(SkillBuff(poison, Bad::Poison));
  _recoveryCoroutine = StartRoutine(RecoverAfterPoison(poison));
}

Task<> PlayerSkill_5_Active::RecoverAfterPoison(double poison) {
  co_await WaitSeconds(Duration());
  // The heal comes from the roll and not from damage dealt: a roll of 40 over 5 seconds heals 200,
  // even if the target died early.
  _playerObject->TakeRecovery(poison * Duration());
}

void PlayerSkill_7_Active::OnTargetHit(CharacterObject& target) {
  // Both effects sit in one buff, so they share its id and its time.
  target.AddBuff(SkillBuff(SubValue(), Bad::Stun).AddStatusEffect(Bad::Poison, RollDamage(Value())));
}

void PlayerSkill_12_Active::OnSkillUse() { PayInBlood(*_playerObject, nullptr); }

void PlayerSkill_15_Active::Active(const CharacterList& targets) {
  PayInBlood(*_playerObject, _playerObject);
  BlessingSkill::Active(targets);
}

// The immunity is added to the same buff as the damage reduction, so the two end together.
Buff PlayerSkill_17_Active::Blessing() const {
  return BlessingSkill::Blessing().AddStatusEffect(Enum_Good_Status_Effect::IgnoreDeBuff, kIronWillDebuffImmunity);
}

}  // namespace raxen
