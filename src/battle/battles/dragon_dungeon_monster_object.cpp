/*
 * Turns a boss into an endless target for a damage race. A hit passes TryTakeHit, which scales it
 * while he is groggy, then OnTakeHit, which adds it to the score and lets CheckLevelUp move him
 * along the rows of his table. OnFrame runs two timers in turn, one filled by debuffs and one by
 * the groggy spell, and SetGroggyState switches between them. When the rows run out he clears the
 * battle, and from then on hits and timers stop.
 */
#include "battle/battles/dragon_dungeon_monster_object.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_event.h"
#include "battle/ports/battle_hud_port.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/skills/buff_ability.h"
#include "engine/core/numeric.h"
#include "engine/platform/time.h"
#include "framework/sound_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr double kReach = 10;

const std::vector<SpecDragonDungeon>& Rows() { return SpecDataManager::Instance().GetSpecDragonDungeon(); }

}  // namespace

void DragonDungeonMonsterObject::Init(int /*level*/, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                                      const AttackPreset* attackPreset) {
  const SpecDungeonSystemValue& rules = SpecDataManager::Instance().GetSpecDungeonSystemValue().at(0);
  _requireDebuffTime = rules.dragonRequireDebuffTime;
  _groggyDuration = rules.dragonGroggyDuration;
  _groggyDamage = rules.dragonGroggyDamage;
  // Score and timers are cleared on each Init, so that nothing carries over from an earlier run.
  _hitDamage = _deBuffedTimer = _groggyTimer = 0;
  IsGroggy = false;
  _buffAbility = GetAbility<BuffAbility>();

  // The incoming level is ignored and 0 passed on. The bars are shown after this, once the base
  // has set him up.
  ArenaBossObject::Init(0, monsterTypeIndex, skeletonDataAsset, attackPreset);
  DungeonUi().ShowDragonHealthBar(*this);
  DungeonUi().ShowDragonGroggyBar();
}

void DragonDungeonMonsterObject::InitFSM() {
  ArenaBossObject::InitFSM();
  _fsmAbility->Register<DragonGroggyState>(Enum_MonsterStateType::DragonGroggy);
}

std::unique_ptr<State> DragonDungeonMonsterObject::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<DragonAttackState>(this, &stateMachine);
}

void DragonDungeonMonsterObject::InitStat() {
  const SpecDragonDungeon& row = Rows().at(_level);
  SetStats(row.damage, row.health, 0, kReach);
}

bool DragonDungeonMonsterObject::TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) {
  // The final blow may be followed by others already on their way. Refusing them keeps the damage
  // equal to the score that was settled.
  if (BattleManager::Instance().IsBattleDecided()) return false;
  // The groggy value is a plain factor: at 3, a hit of 20 is passed on as 60.
  return ArenaBossObject::TryTakeHit(IsGroggy ? damage * _groggyDamage : damage, damageType, from);
}

void DragonDungeonMonsterObject::OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) {
  // Added before CheckLevelUp, which may clear the battle at once; the settlement then reads a
  // score that includes this hit.
  _hitDamage += damage;
  ArenaBossObject::OnTakeHit(damage, damageType, from);
  CheckLevelUp();
}

void DragonDungeonMonsterObject::OnDeath() {
  // Takes back the death and skips the base handling. Listeners still get a Death event, although
  // he fights on.
  _alive = true;
  MonsterEvent::Trigger(Enum_MonsterEventType::Death, *this);
}

void DragonDungeonMonsterObject::CheckLevelUp() {
  if (_currentHealth > 0) return;
  // Each new bar is added to the negative rest. At -150 with further bars of 100, the first step
  // gives -50 and the second 50, so he stops two rows on.
  while (_currentHealth <= 0) {
    // There is no next row: health is held at 0 and the level stays on the last valid index.
    if (!HasIndex(Rows(), _level + 1)) {
      _currentHealth = 0;
      return BattleManager::Instance().ClearBattle();
    }
    _currentHealth += Rows()[++_level].health;
  }
  // The excess only carries him past bars: the one that he stops on is full.
  InitStat();
}

void DragonDungeonMonsterObject::OnFrame() {
  ArenaBossObject::OnFrame();
  if (BattleManager::Instance().IsBattleDecided()) return;

  if (IsGroggy) {
    _groggyTimer += Time::Delta();
    if (_groggyTimer < _groggyDuration) return;
    _groggyTimer = 0;
    SetGroggyState(false);
  } else if (_buffAbility->DeBuffCount() > 0) {
    // The time adds up only in frames with a debuff on him. Without one the timer stands still and
    // keeps its value.
    _deBuffedTimer += Time::Delta();
    if (_deBuffedTimer < _requireDebuffTime) return;
    _deBuffedTimer = 0;
    SetGroggyState(true);
  }
}

void DragonDungeonMonsterObject::SetGroggyState(bool isOn) {
  // The flag picks the timer, the damage factor and the gauge's direction, so it changes together
  // with the state.
  IsGroggy = isOn;
  if (isOn) BattleHud().StageAlertEnter(Localize::GetString("UIToast_Alert_DragonGroggy"));
  _fsmAbility->ChangeState(isOn ? Enum_MonsterStateType::DragonGroggy : Enum_MonsterStateType::Idle);
}

float DragonDungeonMonsterObject::GroggyTime() const {
  return IsGroggy ? _groggyDuration - _groggyTimer : _requireDebuffTime - _deBuffedTimer;
}

float DragonDungeonMonsterObject::GroggyNormalizedTime() const {
  const float whole = IsGroggy ? _groggyDuration : _requireDebuffTime;
  // Guards the division when a duration in the table is zero or less.
  if (whole <= 0) return 0;
  // Groggy for 4 of 10 seconds gives 0.6, falling. With 2 of 5 seconds of debuffs gathered it
  // gives 0.4, rising.
  return IsGroggy ? 1 - _groggyTimer / whole : _deBuffedTimer / whole;
}

Task<> DragonAttackState::Strike() {
  SoundManager::Instance().PlaySound("raxen_sfx_dragon_breath");
  // One blow at half the length: in an animation of 3 seconds it lands at 1.5 with the full
  // damage, and the other 1.5 are waited out.
  return LandBlows("attack", 1, _animation->GetDuration("attack", 1) / 2);
}

// Sets no end of its own. OnFrame counts the time and changes the state back to idle.
void DragonGroggyState::Enter() { _animation->PlayAnimation("encroach", true); }

}  // namespace raxen
