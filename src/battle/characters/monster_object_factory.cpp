/*
 * Hands out a monster ready to be placed: it picks the skeleton, finds a pooled object of the
 * right kind and runs its Init for the new life.
 */
#include "battle/characters/monster_object_factory.h"

#include <stdexcept>

#include "framework/format.h"

namespace raxen {

MonsterObject& MonsterObjectFactory::Make(Enum_MonsterType monsterType, int monsterTypeIndex, int monsterlevel) {
  using enum Enum_MonsterType;
  // A stage boss uses the ordinary skeletons too, while a stage mini boss takes his from the boss
  // list.
  const bool isOrdinary =
      monsterType == StageMonster || monsterType == StageBossMonster || monsterType == EquipmentDungeonMonster;
  // Looked up before the pool, so that a bad type index throws without taking a monster out.
  const SkeletonDataAsset* skeleton = (isOrdinary ? SkeletonDataAssets : BossSkeletonDataAssets).at(monsterTypeIndex);

  MonsterObject* monster =
      GetPooledObject([monsterType](const MonsterObject& pooled) { return pooled.MonsterType == monsterType; });
  if (monster == nullptr)
    throw std::logic_error(Format("no template of monster kind {0}", static_cast<int>(monsterType)));
  monster->Init(monsterlevel, monsterTypeIndex, skeleton, nullptr);
  return *monster;
}

}  // namespace raxen
