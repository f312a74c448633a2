/*
 * Carries the hero through a battle: sets up his states, takes and deals hits, heals him and
 * switches Raxen mode. A blow passes through TryTakeHit, which may refuse it, then lowers it and
 * takes it off his health. His stats are rebuilt from the player's sheet and the buffs at each
 * refresh, so a value written straight into Stat lasts only until the next one. Raxen mode starts
 * in two steps, the entry state at once and the mode after a short routine, while EndRaxen undoes
 * both.
 */
#include "battle/characters/player_object.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/player_states.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/damage_text.h"
#include "battle/presentation/healthbar.h"
#include "battle/skills/buff_ability.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/async/waits.h"
#include "framework/asset_manager.h"
#include "framework/sound_manager.h"
#include "framework/util_code.h"
#include "gamedata/save/costume_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

namespace {

using Good = Enum_Good_Status_Effect;

constexpr float kDashTime = 0.2f;
constexpr float kHealthBarHeight = 3;
constexpr float kRaxenEntryDelay = 0.3f;

bool Rolls(double percent) { return UtilCode::GetChance(static_cast<float>(percent)); }

/// An arena is already seen from afar, so rage moves in on it. Elsewhere it widens the view.
float RaxenZoom(Enum_BattleType battleType) {
  using enum Enum_BattleType;
  const bool isArena =
      battleType == Promotion || battleType == DragonDungeon || battleType == TowerDungeon || battleType == Intro;
  return isArena ? 0.8f : 1.2f;
}

}  // namespace

void PlayerObject::OnCreate() {
  // The word `class` is needed, since the inherited member Stat hides the type of that name. The
  // empty sheet serves until RefreshStat fills it at the end.
  const class Stat empty;
  Init(&empty);
  _fsmAbility = GetAbility<FSMAbility>();
  _raxenAbility = GetAbility<RaxenAbility>();

  using Id = Enum_PlayerStateType;
  _fsmAbility->Register<PlayerInitState>(Id::Init);
  _fsmAbility->Register<PlayerIdleState>(Id::Idle);
  _fsmAbility->Register<PlayerRunState>(Id::Run);
  _fsmAbility->Register<PlayerAttackState>(Id::Attack);
  _fsmAbility->Register<PlayerDeathState>(Id::Death);
  _fsmAbility->Register<PlayerDashState>(Id::Dash, kDashTime);
  _fsmAbility->Register<PlayerSkillState>(Id::Skill);
  _fsmAbility->Register<PlayerRaxenState>(Id::Raxen);
  // Starts the machine in a state registered above, so it comes after the registrations.
  _fsmAbility->Initialize(Id::Init);

  GameEventManager::AddListener<RefreshEvent>(*this);
  RefreshStat();
}

void PlayerObject::OnBattleInit() {
  Model->SetLocalPosition({});
  SetPosition({});
  // Must come before ResetHealth, because SetHealth ignores a hero who is not alive and he would
  // start with his old health.
  _alive = true;
  ResetHealth();
  RefreshHealthBar();
  RefreshCostume();
  GetAbility<MeshRendererAbility>()->Reset();
  GetAbility<FSMAbility>()->ChangeState(Enum_PlayerStateType::Idle);
  SafeSetActive(true);
}

Vec3 PlayerObject::Right() {
  if (_meshRendererAbility == nullptr) _meshRendererAbility = GetAbility<MeshRendererAbility>();
  return _meshRendererAbility->Right();
}

void PlayerObject::ResetHealth() { SetHealth(1); }

void PlayerObject::TakeRecovery(double healAmount) {
  // Turns points into a share of the Health stat: 50 points at Health 200 add 0.25, and from 0.9
  // the sum stops at 1. A heal of zero or less does nothing.
  if (healAmount > 0) SetHealth(std::min(1.0, _currentHealth + healAmount / Stat[Enum_StatType::Health]));
}

void PlayerObject::SetHealth(double fraction) {
  // The health of a dead hero stays as it is until the next battle revives him. An unchanged value
  // is dropped here, so the skills hear of real changes only.
  if (!_alive || _currentHealth == fraction) return;
  _currentHealth = fraction;
  PlayerSkillManager::Instance().OnHealthChange();
}

void PlayerObject::RefreshHealthBar() {
  // A bar that is still on screen is kept, so repeated calls do not stack bars.
  if (_healthbarObject != nullptr && _healthbarObject->ActiveInHierarchy()) return;
  _healthbarObject = HealthbarFactory::Instance().Show(*this, kHealthBarHeight);
}

void PlayerObject::RefreshCostume() {
  const int costume = PlayerDataManager::CostumeData().EquippedIndex();
  GetAbility<AnimationAbility>()->SetSkeletonDataAsset(AssetManager::Instance().CostumeSkeleton.at(costume));
}

void PlayerObject::RefreshStat() { GetAbility<PlayerStatAbility>()->Calculate(); }

void PlayerObject::OnGameEvent(RefreshEvent event) {
  if (event.Type == Enum_RefreshEventType::Costume) RefreshCostume();
  if (event.Type == Enum_RefreshEventType::Stat) RefreshStat();
}

bool PlayerObject::TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) {
  // Evasion is a fraction, hence the factor 100: 0.05 is rolled as 5 percent.
  if (!_alive || Rolls(Stat[Enum_StatType::Evasion] * 100)) return false;

  const BuffAbility& buffs = *GetAbility<BuffAbility>();
  if (buffs.IsActivateStatusEffect(Good::Invincible)) return false;
  // Buff values are already in percent, so they are rolled without the factor that stats need.
  if (Rolls(buffs.GetStatusEffectValue(Good::IgnoreDamagePercent))) return false;
  if (Rolls(buffs.GetStatusEffectValue(Good::ReflectHitDamage)) && from != nullptr) {
    // The reflected blow names no attacker, so it cannot be reflected back again. The hero still
    // goes on to take the original hit.
    from->TryTakeHit(damage, damageType, nullptr);
    // A skill's price in blood names the hero himself as the attacker.
    if (!_alive) return false;
  }

  // Reductions beyond 100 % stop a hit; they do not turn it into healing.
  damage *= std::max(0.0, 1 + buffs.GetHitDamagePercent() / 100);
  // Applied on top of the buffs, so the two multiply: 100 damage with a hit percent of -20 becomes
  // 80, and a reduction of 0.25 makes that 60.
  damage = ReduceByAttacker(damage, from);

  const double health = Stat[Enum_StatType::Health];
  // Damage is compared as a share of the Health stat: 60 at Health 200 is 0.3, which kills from
  // 0.3 downwards.
  if (damage / health >= _currentHealth) {
    // The skills hear of a killing blow before it lands. If the damage is zero or less after that,
    // the hit ends with his health untouched.
    PlayerSkillManager::Instance().OnDeath(damage);
    if (damage <= 0) return false;
  }

  SetHealth(_currentHealth - damage / health);
  // Comes before Death, so the killing blow too sets off the hit skills, the flash and the damage
  // number.
  OnTakeHit(damage, damageType, from);
  if (_currentHealth <= 0) Death();
  return true;
}

double PlayerObject::ReduceByAttacker(double damage, const CharacterObject* from) const {
  const auto* monster = dynamic_cast<const MonsterObject*>(from);
  // The cast also gives null for a null attacker and for the hero himself, and such damage is not
  // reduced.
  if (monster == nullptr) return damage;
  const Enum_StatType reduction =
      monster->IsRangeAttackMonster() ? Enum_StatType::RangeDamageReduce : Enum_StatType::MeleeDamageReduce;
  // A reduction of 0.3 leaves 70 of 100. Anything above 1 leaves zero, never a negative hit.
  return damage * std::max(0.0, 1 - Stat[reduction]);
}

void PlayerObject::OnTakeHit(double damage, Enum_DamageType /*damageType*/, CharacterObject* from) {
  PlayerSkillManager::Instance().OnHit(from);
  GetAbility<MeshRendererAbility>()->Flash();
  const AnimationAbility& body = *GetAbility<AnimationAbility>();
  DamageTextFactory::Instance().Show(Position(), body.Height(), body.Width(), damage, Enum_DamageType::PlayerHit);
}

void PlayerObject::OnAttack(CharacterObject& target, double damage, Enum_DamageType /*damageType*/) {
  PlayerSkillManager& skills = PlayerSkillManager::Instance();
  skills.OnAttack(target);
  // Asked after the attack skills have run, so it sees the target as they leave it.
  if (target.IsDeath()) skills.OnEnemyKill();
  // HealthSteal is a share of the damage dealt: 0.02 of 500 gives back 10 points.
  TakeRecovery(Stat[Enum_StatType::HealthSteal] * damage);
}

void PlayerObject::OnDeath() { _fsmAbility->ChangeState(Enum_PlayerStateType::Death); }

void PlayerObject::SetRaxenState(bool isOn) {
  if (!isOn) return EndRaxen();
  if (_fsmAbility->CurrentStateEquals(Enum_PlayerStateType::Death)) return;
  // Both are checked because either can outlast the other: the state lasts as long as its swing,
  // the routine a fixed 0.3 seconds. A second entry in that time would restart the wait.
  if (_fsmAbility->CurrentStateEquals(Enum_PlayerStateType::Raxen) || _pendingRaxen.IsRunning()) return;

  _fsmAbility->ChangeState(Enum_PlayerStateType::Raxen);
  PlayerSkillManager::Instance().OnRaxenStart();
  _pendingRaxen.Restart(*this, StartRaxenAfterEntry());
}

Task<> PlayerObject::StartRaxenAfterEntry() {
  co_await WaitSeconds(kRaxenEntryDelay);
  // He may have died during the wait, and a dead hero must not enter the mode.
  if (_fsmAbility->CurrentStateEquals(Enum_PlayerStateType::Death)) co_return;

  BattleCamera::Instance().StartZoom(RaxenZoom(BattleManager::Instance().CurrentBattleType()), 0.2f);
  GetAbility<MeshRendererAbility>()->ToggleOutline(true);
  SoundManager::Instance().PlaySound("raxen_sfx_raxen_active", 1);
  SoundManager::Instance().PlayBackground("raxen_bgm_raxenmode", true);
  _raxenAbility->StartRaxen();

  GuideData& guide = PlayerDataManager::GuideData();
  if (guide.IntroWatched) guide.ProgressGuide(Enum_GuideType::Guide_Raxen_Auto, 1);
  RefreshEvent::Trigger(Enum_RefreshEventType::Raxen);
}

void PlayerObject::EndRaxen() {
  PlayerSkillManager::Instance().OnRaxenEnd();
  BattleCamera::Instance().StartZoom(1, 0.5f);
  GetAbility<MeshRendererAbility>()->ToggleOutline(false);
  BattleManager::Instance().PlayBackground();
  GetAbility<RaxenAbility>()->ResetRaxen();
  // The mode can be switched off while its entry still waits. Without this, the routine would
  // start the mode after it had been ended.
  _pendingRaxen.Stop();
  RefreshEvent::Trigger(Enum_RefreshEventType::Raxen);
}

void PlayerStatAbility::Calculate() {
  if (_buffAbility == nullptr) _buffAbility = _onwerObject->GetAbility<BuffAbility>();
  const BuffAbility& buffs = *_buffAbility;

  using enum Enum_StatType;
  Stat& stat = _onwerObject->Stat;
  // Starting again from the player's own sheet keeps the buffs from piling up over repeated calls.
  stat = PlayerDataManager::PlayerDataContainer().Stat;
  // Damage is scaled, while the stats below gain a flat amount: a buff of 50 turns 200 Damage into
  // 300, and a critical buff of 20 turns a chance of 0.1 into 0.3.
  stat[Damage] *= (100 + buffs.GetDamageBuffValue()) / 100;
  stat[CriticalChance] += buffs.GetCriticalChanceBuffValue() / 100;
  stat[AttackSpeed] += buffs.GetAttackSpeedBuffValue() / 100;
  stat[MoveSpeed] += buffs.GetMoveSpeedBuffValue() / 100;
  stat[HealthSteal] += buffs.GetStatusEffectValue(Good::IncreaseHealthSteal) / 100;
  stat[CriticalDamage] += buffs.GetStatusEffectValue(Good::IncreaseCriticalDamage) / 100;
  stat[SkillDamage] += buffs.GetStatusEffectValue(Good::IncreaseSkillDamage) / 100;
}

}  // namespace raxen
