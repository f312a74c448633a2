#pragma once

namespace raxen {

class MonsterObjectFactory;
class SceneObject;

/// Adds the factory to `object`, with the game's skeletons and a template of every kind of monster.
MonsterObjectFactory& AddMonsterObjectFactory(SceneObject& object);

}  // namespace raxen
