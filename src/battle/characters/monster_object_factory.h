#pragma once

#include <vector>

#include "battle/characters/monster_object.h"
#include "framework/object_multi_pool.h"

namespace raxen {

/// The pool from which the battles take their monsters, with one template for each kind.
class MonsterObjectFactory final : public ObjectMultiPool<MonsterObjectFactory, MonsterObject> {
 public:
  /// A monster that is set up and shown, for the battle to place. Throws for a kind that has no template, or a type
  /// index or a level outside its table.
  MonsterObject& Make(Enum_MonsterType monsterType, int monsterTypeIndex, int monsterlevel);

  /// By type index.
  std::vector<const SkeletonDataAsset*> SkeletonDataAssets;
  std::vector<const SkeletonDataAsset*> BossSkeletonDataAssets;
};

}  // namespace raxen
