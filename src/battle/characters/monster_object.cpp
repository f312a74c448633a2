/*
 * Runs a monster from its setup to its death. Init prepares the object for one life, and can do so
 * again when the pool hands it out anew; the states are built just the first time. Hits pass
 * through TryTakeHit, which raises the damage for boss kinds, while OnTakeHit and OnDeath switch
 * the state and raise the events that the rest of the game listens to.
 */
#include "battle/characters/monster_object.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_event.h"
#include "battle/characters/monster_states.h"
#include "battle/characters/movement_ability.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/damage_text.h"
#include "battle/presentation/hit_vfx.h"
#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

using Id = Enum_MonsterStateType;

// A range of exactly 5 still counts as melee.
constexpr double kLongestMeleeRange = 5;

// The hero's BossDamage stat works on these kinds alone; a new boss kind has to be added here to
// be affected by it.
bool TakesBossDamage(Enum_MonsterType type) {
  using enum Enum_MonsterType;
  return type == StageMiniBossMonster || type == StageBossMonster || type == PromotionBossMonster ||
         type == DragonDungeonMonster || type == TowerDungeonMonster;
}

}  // namespace

void MonsterEvent::Trigger(Enum_MonsterEventType type, MonsterObject& monster) {
  GameEventManager::TriggerGameEvent(MonsterEvent{type, &monster});
}

void MonsterObject::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                         const AttackPreset* /*attackPreset*/) {
  _level = level;
  _monsterTypeIndex = monsterTypeIndex;
  // The skeleton comes first: the states play it, and the sorting order is taken from its size.
  GetAbility<AnimationAbility>()->SetSkeletonDataAsset(skeletonDataAsset);
  // exchange returns the old flag, so InitFSM runs on the first life only. A second run would
  // throw, since each id can be registered once.
  if (!std::exchange(_fsmInited, true)) InitFSM();
  InitStat();
  Init(nullptr);
  InitAbilities();
  // InitFSM has already entered Idle on a first life, but a reused monster may still be in the
  // state that ended its last one.
  _fsmAbility->ChangeState(Id::Idle);
  SafeSetActive(true);
}

void MonsterObject::InitFSM() {
  _fsmAbility = GetAbility<FSMAbility>();
  _fsmAbility->Register<MonsterInitState>(Id::Init);
  _fsmAbility->Register<MonsterIdleState>(Id::Idle);
  _fsmAbility->Register<MonsterRunState>(Id::Run);
  // Made by a virtual method, so that a derived kind can change its attack and keep the other
  // states.
  _fsmAbility->Register(Id::Attack, MakeAttackState(_fsmAbility->StateMachine()));
  _fsmAbility->Register<MonsterDeathState>(Id::Death);
  _fsmAbility->Register<MonsterHitState>(Id::Hit);
  _fsmAbility->Initialize(Id::Idle);
}

std::unique_ptr<State> MonsterObject::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<MonsterAttackState>(this, &stateMachine);
}

void MonsterObject::InitStat() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  const SpecMonster& strength = spec.GetSpecMonster().at(_level);
  const SpecMonsterType& type = spec.GetSpecMonsterType().at(_monsterTypeIndex);
  // Damage and health follow the level, speed and range the type, so two types of the same level
  // differ only in how they move and how far they reach.
  SetStats(strength.damage, strength.HP, type.moveSpeed, type.attackRange);
}

void MonsterObject::SetStats(double damage, double health, double moveSpeed, double attackRange) {
  // Drops what the last life added, such as the extra range from AddDetectRange.
  Stat.Clear();
  Stat[Enum_StatType::Damage] = damage;
  Stat[Enum_StatType::Health] = _currentHealth = health;
  Stat[Enum_StatType::MoveSpeed] = moveSpeed;
  Stat[Enum_StatType::AttackRange] = Stat[Enum_StatType::DetectRange] = attackRange;
}

void MonsterObject::OnInit() {
  auto* renderer = GetAbility<MeshRendererAbility>();
  if (renderer == nullptr) return;
  const AnimationAbility& body = *GetAbility<AnimationAbility>();
  // A body 3 high and 2 wide gets order 6 and is drawn behind a smaller one, so that big monsters
  // don't cover small ones.
  renderer->SetSortingOrder(Saturate<int>(body.Height() * body.Width()));
  renderer->Reset();
}

bool MonsterObject::IsRangeAttackMonster() const { return Stat[Enum_StatType::AttackRange] > kLongestMeleeRange; }

// Needs a Health stat above zero. It is 1 right after SetStats, which sets both values together.
double MonsterObject::GetHealthRate() const { return _currentHealth / Stat[Enum_StatType::Health]; }

// Both ranges grow together, so the monster still notices the hero just where it can hit him.
// Growing past 5 also makes IsRangeAttackMonster true.
void MonsterObject::AddDetectRange(float range) {
  Stat[Enum_StatType::DetectRange] += range;
  Stat[Enum_StatType::AttackRange] += range;
}

void MonsterObject::StandInRank(int slot) {
  // Slots 0, 1, 2 and 3 stand at x 0, 0.6, 1.2 and 1.8, and the odd ones are raised by 0.16.
  Model->SetLocalPosition({0.6f * static_cast<float>(slot), slot % 2 == 1 ? 0.16f : 0});
}

std::string MonsterObject::GetMonsterName() const {
  // Type index 7 gives the key "Monster_07".
  return Localize::GetString(Format("Monster_{0:D2}", _monsterTypeIndex));
}

bool MonsterObject::TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) {
  if (TakesBossDamage(MonsterType)) {
    // A BossDamage of 0.25 turns 100 into 125. The hero's stat is used whoever `from` is.
    damage *= 1 + BattleManager::Instance().PlayerObject()->Stat[Enum_StatType::BossDamage];
  }
  return CharacterObject::TryTakeHit(damage, damageType, from);
}

void MonsterObject::ShowHit(double damage, Enum_DamageType damageType) {
  const Vec3 center = PositionCenter();
  DamageTextFactory::Instance().Show(center, damage, damageType);
  HitVFXFactory::Instance().Show(center, damageType);
  if (_alive) GetAbility<MeshRendererAbility>()->Flash();
}

void MonsterObject::OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* /*from*/) {
  ShowHit(damage, damageType);
  if (auto* knockback = GetAbility<KnockbackAbility>(); knockback != nullptr && knockback->Flinches()) {
    knockback->Knockback(damageType);
    // Hit ends by going to Idle, which would bring a dying monster out of Death, so only a live
    // one enters it. The knockback itself applies either way.
    if (_alive) _fsmAbility->ChangeState(Id::Hit);
  }
  MonsterEvent::Trigger(Enum_MonsterEventType::Hit, *this);
}

void MonsterObject::OnDeath() {
  _fsmAbility->ChangeState(Id::Death);
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::MonsterKillCount, 1);
  // Raised last, so listeners find the kill already counted for the quest.
  MonsterEvent::Trigger(Enum_MonsterEventType::Death, *this);
}

Task<> MonsterObject::PlayAttackAnim(int count) { return PlayAnimation("attack", count); }

// The name is taken by value, because the coroutine still needs it after the caller's string may
// be gone. A count of zero or less plays nothing.
Task<> MonsterObject::PlayAnimation(std::string animationName, int count) {
  AnimationAbility& animation = *GetAbility<AnimationAbility>();
  for (int i = 0; i < count; ++i) {
    animation.PlayAnimation(animationName, false);
    co_await WaitSeconds(animation.GetDuration(animationName, 1));
  }
}

}  // namespace raxen
