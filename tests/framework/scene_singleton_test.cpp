/*
 * Covers the lifetime of scene singletons and the two kinds of object pool. The singleton tests
 * show which instance survives a duplicate or a scene load. The pool tests show when items are
 * created, which ones count as free and when a pool refuses to grow.
 */
#include "engine/scene/scenes.h"
#include "framework/dont_destroy_on_load.h"
#include "framework/object_multi_pool.h"
#include "framework/object_pool.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using SingletonTest = EngineTest;
using PoolTest = EngineTest;

struct Manager : SingletonBehaviour<Manager> {};
struct Keeper : SingletonBehaviour<Keeper> {};

struct Item : MultiPoolItem {
  int kind = 0;
};

// Returns a recipe that adds an item to a given object. The pools call it for every copy, so kind
// tells which template an item came from.
Prefab<Item> ItemOfKind(int kind, int poolAmount = 0) {
  return [=](SceneObject& object) -> Item& {
    Item& item = object.AddComponent<Item>();
    item.kind = kind;
    item.PoolAmount = poolAmount;
    return item;
  };
}

struct Pool : ObjectPool<Pool, Item> {
  Pool(int amount, PoolInitOption moment) {
    m_AmountToPool = amount;
    m_PoolInitOption = moment;
    m_ObjectPrefabToPool = ItemOfKind(0);
  }

  size_t Size() const { return m_PooledObjects.size(); }

  // GetPooledObject only finds a free item and leaves it free. Without the activation here, the
  // next call would return the same one.
  Item* Take() {
    Item* item = GetPooledObject();
    if (item != nullptr) item->SafeSetActive(true);
    return item;
  }
};

struct MultiPool : ObjectMultiPool<MultiPool, Item> {
  MultiPool() { m_ItemsToPool = {ItemOfKind(1, 2), ItemOfKind(2, 0)}; }

  size_t Size() const { return m_PooledObjects.size(); }
  Item* OfKind(int kind) {
    return GetPooledObject([kind](const Item& item) { return item.kind == kind; });
  }
};

TEST_F(SingletonTest, ASecondComponentLosesItsWholeObject) {
  Manager& first = Manager::Instance();
  EXPECT_EQ(first.Object().Name(), "Manager");
  // The handle turns false once its object is gone, which a plain pointer could not show.
  const Handle<SceneObject> second = &Spawn<Manager>().Object();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Manager::Instance(), &first);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[X] 싱글톤: Manager의 중복 생성을 시도하고 있습니다."));
}

TEST_F(SingletonTest, ASceneLoadReplacesAllButKeptInstances) {
  // Asks for the manager while the new scene is being set up, before the placed one is added. It
  // must end up with neither the old instance nor an extra one.
  struct EarlyUser : Component {
    void OnCreate() override { Manager::Instance(); }
  };
  Manager::Instance();
  const Handle<Keeper> keeper = &Keeper::Instance();
  keeper->Object().AddComponent<DontDestroyOnLoad>();

  Scenes::Register("next", [] {
    Spawn<EarlyUser>();
    SceneObject::Create("placed").AddComponent<Manager>();
  });
  Scenes::LoadNow("next");
  EXPECT_EQ(Manager::Instance().Object().Name(), "placed");
  // Had the keeper been destroyed, the handle would give null and could not equal a fresh
  // instance.
  EXPECT_EQ(&Keeper::Instance(), keeper.Get());
}

TEST_F(PoolTest, ReusesWhatIsFreeAndGrowsByHalf) {
  Pool& pool = Spawn<Pool>(4, PoolInitOption::Awake);
  Item* first = pool.Take();
  for (int i = 0; i < 3; ++i) pool.Take();
  // A disabled item counts as free. It is enabled again so that all four are taken and the next
  // request has to grow the pool.
  first->SetEnabled(false);
  EXPECT_EQ(pool.GetPooledObject(), first);
  first->SetEnabled(true);

  Item* grown = pool.GetPooledObject();
  // Half of the set amount is added: 4 + 4 / 2 = 6. The new item is handed out inactive, so four
  // remain active.
  EXPECT_EQ(pool.Size(), 6u);
  EXPECT_EQ(&grown->Object(), pool.Object().Children().back());
  EXPECT_EQ(pool.GetActiveObjectCount(), 4);
  pool.HideAll();
  EXPECT_EQ(pool.Take(), first);
}

TEST_F(PoolTest, ALazyPoolAdoptsItsChildrenAndCannotGrowFromOne) {
  Pool& pool = Spawn<Pool>(1, PoolInitOption::Lazy);
  Item& placed = pool.Object().CreateChild("placed").AddComponent<Item>();
  RunFrames();
  EXPECT_EQ(pool.Size(), 0u);
  // The pool fills at this first request, taking in the placed child and creating one more. Half
  // of the set amount of 1 rounds down to 0, so the third request gets nothing.
  EXPECT_EQ(pool.Take(), &placed);
  EXPECT_NE(pool.Take(), nullptr);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(PoolTest, AMultiPoolCopiesOnlyTheTemplateThatIsAskedFor) {
  MultiPool& pool = MultiPool::Instance();
  EXPECT_FALSE(pool.OfKind(1)->ActiveInHierarchy());
  EXPECT_EQ(pool.OfKind(3), nullptr);
  // Only the two copies of kind 1 were made in advance, and asking for an unknown kind added none.
  EXPECT_EQ(pool.Size(), 2u);

  const Item* made = pool.OfKind(2);
  EXPECT_EQ(made->kind, 2);
  // A copy made on demand comes back active, unlike one that was waiting in the pool. It therefore
  // counts as taken when kind 2 is asked for again.
  EXPECT_TRUE(made->ActiveInHierarchy());
  pool.m_PoolExpansion = false;
  EXPECT_EQ(pool.OfKind(2), nullptr);
  EXPECT_EQ(pool.Size(), 3u);
}

}  // namespace
}  // namespace raxen
