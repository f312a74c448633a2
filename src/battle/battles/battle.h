#pragma once

#include <string>

#include "battle/characters/character_list.h"
#include "engine/async/routine.h"
#include "framework/game_behaviour.h"
#include "framework/item_types.h"
#include "gamedata/ports/battle_port.h"

namespace raxen {

class PlayerObject;
struct BattleFlowPreset;

/// The base of every kind of battle. Each phase runs its fixed steps, then the kind's hook, then raises a BattleEvent.
/// It counts the time limit down and grants what kills pay. Phases are entered through BattleManager only.
class Battle : public GameBehaviour {
 public:
  Enum_BattleType BattleType() const { return _battleType; }
  int Level() const { return _level; }
  CharacterList& MonsterObjects() { return _monsterObjects; }
  float CurrentBattleLimitTime() const { return _currentBattleLimitTime; }
  float CurrentBattleRemainTime() const { return _currentBattleRemainTime; }
  bool IsCurrentBattle() const;

  virtual void BattleInit(int level);
  virtual void BattleStart();
  virtual void BattleClear();
  virtual void BattleFail();
  virtual void Finish();

  virtual float GetRemainTime() const { return _currentBattleRemainTime; }
  virtual std::string GetBattleTitle() const { return {}; }
  virtual double GetDungeonScore() const { return 0; }

  /// How a battle came to its end, ahead of the fail or the switch.
  virtual void OnGiveUp() {}
  virtual void OnPlayerDeath() {}
  virtual void OnTimeOver() {}

  /// Grants scaled by the hero's stats. Probabilities are percentages.
  void AddCurrency(Enum_CurrencyType type, double amount, float probability);
  void AddExp(float amount);
  void AddEquipment(Enum_EquipmentType type, int index, int stageLevel, float probability);

  const BattleFlowPreset* FlowPreset = nullptr;

 protected:
  /// Monsters spawn `monsterSpawnOffsetX` ahead of the hero.
  Battle(Enum_BattleType battleType, float monsterSpawnOffsetX);

  virtual void OnBattleInit() = 0;
  virtual void OnBattleStart() = 0;
  virtual void OnBattleClear() = 0;
  virtual void OnBattleFail() = 0;
  virtual void OnBattleFinish() = 0;

  /// Takes the hero.
  void OnCreate() override;

  /// Counts the time limit down while the fight runs and the hero lives.
  void OnFrame() override;

  /// Starts a waiting sequence that ends when the battle is switched, so that it never acts in the next one. A sequence
  /// that switches the battle itself goes on to its next wait.
  void StartSequence(Task<> sequence) { _sequences.Start(std::move(sequence)); }

  /// Whether this is the current battle and was neither cleared nor failed: only then does a kill count.
  bool IsUndecided() const;

  bool IsAnyMonsterAlive() const;
  void SetTimeLimit(float seconds);

  /// Takes this frame off the remaining time, and calls the time over when none is left.
  void CountTimeDown();

  /// Shows the fail for a second, and then returns to the stage battle.
  Task<> FinishAfterFail();

  CharacterList _monsterObjects;
  float _monsterSpawnOffsetX;
  float _currentBattleLimitTime = 0;
  float _currentBattleRemainTime = 0;
  PlayerObject* _player = nullptr;

 private:
  Enum_BattleType _battleType;
  int _level = 0;
  RoutineGroup _sequences;
};

}  // namespace raxen
