#include "battle/characters/movement_ability.h"

#include "battle/characters/player_object.h"
#include "battle/presentation/background_manager.h"

namespace raxen {

namespace {

float MoveSpeedOf(const CharacterObject& fighter) { return static_cast<float>(fighter.Stat[Enum_StatType::MoveSpeed]); }

}  // namespace

void MovementAbility::MoveToRight(float dt, float speed) {
  SetPosition(GetPosition() + Object().Right() * (speed * dt));
}

void MovementAbility::MoveToRight(float dt) {
  auto& player = dynamic_cast<PlayerObject&>(*_onwerObject);
  SetPosition(GetPosition() + player.Right() * (MoveSpeedOf(player) * dt));
}

void MovementAbility::MoveToLeft(float dt) {
  Object().SetLocalRotation(BackgroundManager::Instance().GroundAngleZ());
  MoveToRight(dt, -MoveSpeedOf(*_onwerObject));
}

void KnockbackAbility::Init() {
  CharacterAbility::Init();
  _tweener.Kill();
  _onwerObject->Model->SetLocalPosition({});
}

void KnockbackAbility::Knockback(float distance, float speed, float delay, Action onComplete) {
  _tweener.Kill();
  _tweener = Tween::Move(Object(), Object().Position() + Object().Right() * distance, speed)
                 .SetEase(Ease::OutQuart)
                 .SetDelay(delay)
                 .OnComplete(std::move(onComplete));
}

}  // namespace raxen
