/*
 * Moves pooled loot along two curved flights, first to the ground beside its start and, after a
 * rest, to the hero. FallAndCollect sets the end and the bend before each FlyObject, which takes
 * the start from the present position.
 */
#include "battle/presentation/drop_item.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/stagecraft.h"
#include "engine/async/waits.h"
#include "engine/platform/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace raxen {

namespace {

constexpr float kRestTime = 2;
constexpr float kCollectTime = 0.5f;

Vec2 ArcHeight() { return {0, ShowRng().Range(3.0f, 5.0f)}; }

}  // namespace

void DropItem::Drop(float x, float y) {
  SafeSetActive(true);
  SetPosition({x, y});
  StartRoutine(FallAndCollect());
}

Task<> DropItem::FallAndCollect() {
  const Vec2 start = Position().XY();
  _endPosition = start + Vec2{ShowRng().Range(-1.0f, 0.0f), 0};
  // The curve rises to only half the bend's height: from (4, 0) to (3, 0) with a lift of 4, the
  // bend is (3.5, 4) and the top is at 2.
  _bezierPoint = (start + _endPosition) / 2 + ArcHeight();
  co_await FlyObject(ShowRng().Range(0.5f, 0.8f));
  co_await WaitSeconds(kRestTime);

  // The hero's place is read once, so the loot doesn't follow him if he moves during the flight.
  _endPosition = BattleManager::Instance().PlayerObject()->PositionCenter().XY();
  _bezierPoint = Position().XY() + ArcHeight();
  co_await FlyObject(kCollectTime);
  SafeSetActive(false);
}

// The time divides the progress, so it must be above 0.
Task<> DropItem::FlyObject(float flyTime) {
  _startPosition = Position().XY();
  for (float time = 0; time <= flyTime; time += Time::Delta()) {
    SetPosition(GetBezierPosition(time / flyTime));
    co_await NextFrame();
  }
}

Vec2 DropItem::GetBezierPosition(float t) const {
  t = Clamp01(t);
  return Lerp(Lerp(_startPosition, _bezierPoint, t), Lerp(_bezierPoint, _endPosition, t), t);
}

void DropItemFactory::OnAttach() {
  m_PoolInitOption = PoolInitOption::Lazy;
  m_ObjectPrefabToPool = [](SceneObject& object) -> DropItem& {
    object.AddComponent<SpriteRenderer>(Sprite::Find("currencies/1")).SetSorting(SortingLayer::Effects);
    object.SetLocalScale({0.6f, 0.6f});
    return object.AddComponent<DropItem>();
  };
}

void DropItemFactory::Drop(Vec3 startPosition) {
  if (DropItem* item = GetPooledObject()) item->Drop(startPosition.x, startPosition.y);
}

}  // namespace raxen
