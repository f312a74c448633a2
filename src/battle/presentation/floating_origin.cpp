#include "battle/presentation/floating_origin.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/fsm_ability.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/background_manager.h"

namespace raxen {

void FloatingOrigin::OnLateFrame() {
  PlayerObject& player = *BattleManager::Instance().PlayerObject();
  if (player.Position().x < kShiftDistance) return;
  // While he runs, no dash or knock-back is on its way to a place in the old world.
  if (!player.GetAbility<FSMAbility>()->CurrentStateEquals(Enum_PlayerStateType::Run)) return;

  const auto moveBack = [](SceneObject* object) { object->SetPosition(object->Position() - Vec3(kShiftDistance, 0)); };
  for (SceneObject* object : _objects) moveBack(object);
  for (const SceneObject* parent : _parents) {
    for (SceneObject* child : parent->Children()) {
      // A hidden one is placed anew before it is shown.
      if (child->ActiveSelf()) moveBack(child);
    }
  }
  BackgroundManager::Instance().OnWorldShift(kShiftDistance);
}

}  // namespace raxen
