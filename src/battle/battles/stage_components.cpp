/*
 * Holds the working parts of hand-built stages: spawn points by layer, wave events, and a row of
 * monsters for display.
 */
#include "battle/battles/stage_components.h"

#include "battle/characters/monster_object_factory.h"
#include "battle/presentation/healthbar.h"
#include "engine/core/numeric.h"
#include "engine/scene/world.h"
#include "framework/debug.h"
#include "framework/format.h"
#include "framework/game_event_manager.h"

namespace raxen {

Vec3 StageWave::GetSpawnPosition(int layerIndex) const {
  if (HasIndex(_spawnPositions, layerIndex)) return _spawnPositions[layerIndex]->Position();
  Debug::LogError(Format("{0}레벨 웨이브에는 {1} 레이어 포지션이 없습니다.", _waveLevel, layerIndex));
  // Needs at least one point: with none, at(0) throws after the error is logged.
  return _spawnPositions.at(0)->Position();
}

void StageWaveEvent::Trigger(Enum_StageWaveEventType type, int waveLevel) {
  GameEventManager::TriggerGameEvent(StageWaveEvent{type, waveLevel});
}

void MonsterHorizonGroup::OnStart() {
  const auto& skeletons = MonsterObjectFactory::Instance().SkeletonDataAssets;
  for (int i = 0; i < CountOf(skeletons); ++i) {
    MonsterObject& monster = World::Instantiate(_prefab, &Object());
    // The place in the skeleton list doubles as the type index. Level 0 and no attack preset will
    // do for monsters on display.
    monster.Init(0, i, skeletons[i], nullptr);
    HealthbarFactory::Instance().Show(monster);
    _monsters.push_back(&monster);
  }
}

void MonsterHorizonGroup::OnFrame() {
  // Five monsters 2 apart give a width of 8 and stand from -4 to 4. The row is laid out anew each
  // frame, so a change of `x` shows at once.
  const float width = x * static_cast<float>(CountOf(_monsters) - 1);
  // A single monster gives a width of 0 and is left where it stands.
  if (width <= 0) return;
  for (int i = 0; i < CountOf(_monsters); ++i) {
    _monsters[i]->Object().SetLocalPosition({x * static_cast<float>(i) - width / 2, 0});
  }
}

}  // namespace raxen
