#pragma once

#include <vector>

#include "framework/game_behaviour.h"

namespace raxen {

class MonsterObject;

/// Marks the root of a hand-built stage.
class StageBattle final : public Component {};

/// One wave of a hand-built stage, with a spawn point for each layer.
class StageWave final : public Component {
 public:
  int WaveLevel() const { return _waveLevel; }
  void SetLevel(int level) { _waveLevel = level; }
  void AddSpawnPosition(const SceneObject& point) { _spawnPositions.push_back(&point); }

  /// A layer without a point is logged, and gets the first.
  Vec3 GetSpawnPosition(int layerIndex) const;

 private:
  int _waveLevel = 0;
  std::vector<const SceneObject*> _spawnPositions;
};

enum class Enum_StageWaveEventType : int { Enter = 0, Exit = 1 };

struct StageWaveEvent {
  static void Trigger(Enum_StageWaveEventType type, int waveLevel);

  Enum_StageWaveEventType Type = Enum_StageWaveEventType::Enter;
  int WaveLevel = 0;
};

/// Lines up one monster of every ordinary skeleton, `x` apart and centred on itself, to be looked at side by side.
class MonsterHorizonGroup final : public GameBehaviour {
 public:
  MonsterHorizonGroup(Prefab<MonsterObject> prefab, float spacing) : x(spacing), _prefab(std::move(prefab)) {}

  float x;

 private:
  void OnStart() override;
  void OnFrame() override;

  Prefab<MonsterObject> _prefab;
  std::vector<MonsterObject*> _monsters;
};

/// Marks a point of a patrol route.
class PatrolWaypoint final : public Component {
 public:
  float StopProbability = 0.5f;
  float StopDuration = 3;
  float StopDurationVariation = 2;
};

}  // namespace raxen
