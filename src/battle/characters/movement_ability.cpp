/*
 * Moves fighters along the ground, by writing the position directly for a walk and by a tween for
 * a push. Both go along the fighter's own right vector, and the sign of the speed or distance
 * picks the way.
 */
#include "battle/characters/movement_ability.h"

#include "battle/characters/player_object.h"
#include "battle/presentation/background_manager.h"

namespace raxen {

namespace {

float MoveSpeedOf(const CharacterObject& fighter) { return static_cast<float>(fighter.Stat[Enum_StatType::MoveSpeed]); }

/// How long a fighter that cannot walk takes to come back from a push.
constexpr float kStepBackTime = 0.5f;

}  // namespace

void MovementAbility::MoveToRight(float dt, float speed) {
  SetPosition(GetPosition() + Object().Right() * (speed * dt));
}

void MovementAbility::MoveToRight(float dt) {
  auto& player = dynamic_cast<PlayerObject&>(*_onwerObject);
  SetPosition(GetPosition() + player.Right() * (MoveSpeedOf(player) * dt));
}

void MovementAbility::MoveToLeft(float dt) {
  // The tilt is set before the step, because the step follows the object's right vector.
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
  // Noted before the push begins, as the spot to which a fighter without MoveSpeed returns.
  const Vec3 place = Object().Position();
  _tweener = Tween::Move(Object(), place + Object().Right() * distance, speed)
                 .SetEase(Ease::OutQuart)
                 .SetDelay(delay)
                 .OnComplete([this, place, onComplete = std::move(onComplete)] {
                   if (MoveSpeedOf(*_onwerObject) <= 0) {
                     _tweener = Tween::Move(Object(), place, kStepBackTime).SetEase(Ease::InOutQuad);
                   }
                   // Runs when the push ends; a step back, if there is one, is then just
                   // beginning.
                   if (onComplete) onComplete();
                 });
}

}  // namespace raxen
