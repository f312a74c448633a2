#pragma once

#include <string>
#include <string_view>

#include "battle/battles/battle.h"
#include "battle/characters/monster_event.h"
#include "framework/game_event_manager.h"

namespace raxen {

struct SpecStage;

/// The endless stage battle, to which every other battle returns. Groups of monsters come until the kills call the
/// mini-boss; a boss challenge replaces them by the stage's boss, whose death leads to the next stage.
class WaveBattle final : public Battle, public GameEventListener<MonsterEvent> {
 public:
  WaveBattle();

  /// False when the challenge did not start: one is under way or put off, the hero is dead, or the stage is over.
  bool TryBossChallenge();

  /// Whether the boss or the mini-boss is on the field.
  bool IsBossTime() const { return _bossTime || _miniBossTime; }

  /// Whether a boss challenge is under way, the only part of a stage that has a time limit.
  bool IsBossChallenge() const { return _bossTime; }

  std::string GetBattleTitle() const override;
  void OnGiveUp() override;
  void OnPlayerDeath() override;
  void OnTimeOver() override;
  void OnGameEvent(MonsterEvent event) override;

  int SmallGroupMinSpawnCount = 2;
  int SmallGroupMaxSpawnCount = 3;
  int LargeGroupMinSpawnCount = 1;
  int LargeGroupMaxSpawnCount = 6;
  int LargeGroupSpawnProbability = 20;
  int MiniBossSpawnRequireKillCount = 100;

  /// Ordinary kills since the stage began, or since the last mini-boss.
  int MonsterkillCount = 0;

  /// The turns of the ground that belong between two mini-bosses, and those made so far. The stage itself makes none.
  int RotateCountPerLoop = 2;
  int rotateCount = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnBattleInit() override;
  void OnBattleStart() override;
  void OnBattleClear() override;
  void OnBattleFail() override;
  void OnBattleFinish() override;

  void SpawnMonster();
  void SpawnMiniBoss(Vec3 origin);
  void SpawnGroup(Vec3 origin);

  void OnNormalDeath();
  void OnMiniBossDeath();
  void OnBossDeath();
  void PayKill(int factor);
  void TryAutoBossChallenge();

  Task<> EnterBoss();
  Task<> FinishStage();
  void ReportBossEnd(std::string_view type) const;

  const SpecStage* _stageSpecData = nullptr;
  bool _bossTime = false;
  bool _miniBossTime = false;
  bool _isSpawnDelayOnRotate = false;
  bool _isChallengeDelayOnRotate = false;
  MonsterObject* _bossMonster = nullptr;
};

}  // namespace raxen
