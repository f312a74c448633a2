/*
 * Supplies what duels in a fixed arena need: placing the view, the boss's entrance, and attacks
 * with timed blows. EnterArena comes first, to fix the scenery and the camera; PlayBossIntro then
 * widens the view, has the boss growl, shakes the camera, and ends by starting the battle through
 * BattleManager. Until that last step the battle is not running.
 */
#include "battle/battles/boss_arena.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_abilities.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "engine/async/waits.h"
#include "framework/sound_manager.h"

namespace raxen {

namespace {

constexpr float kPauseBeforeZoom = 0.5f;
constexpr float kArenaViewSize = 1.6f;
constexpr float kZoomTime = 2;

// On a body that fills a third of the view, the common flash would strobe.
constexpr Color kBossFlash = Color::Rgb(0xfff6e6, 0.3f);

}  // namespace

void ArenaBossObject::OnInit() {
  GetAbility<MeshRendererAbility>()->SetFlashColor(kBossFlash);
  MonsterObject::OnInit();
}

Vec3 ArenaBossObject::PositionCenter() { return GetAbility<AnimationAbility>()->BonePosition("center"); }

void ArenaBossObject::Growl() {
  StartRoutine(PlayGrowl());
  SoundManager::Instance().PlaySound("raxen_sfx_dragon_breath");
}

Task<> ArenaBossObject::PlayGrowl() {
  co_await PlayAnimation("growl", 1);
  // An attack or another state may have begun during the growl. Its animation must not be replaced
  // by idle.
  if (_fsmAbility->CurrentStateEquals(Enum_MonsterStateType::Idle)) {
    GetAbility<AnimationAbility>()->PlayAnimation("idle", true);
  }
}

// Each blow carries an equal share. With an animation of 3 seconds, 4 blows and an interval of
// 0.5, quarters land at 0.5, 1, 1.5 and 2, and the last wait covers the second that remains.
Task<> ArenaBossAttackState::LandBlows(std::string_view animationName, int count, float interval) {
  float timeLeft = PlayOnce(animationName);
  for (int blow = 0; blow < count; ++blow) {
    co_await WaitSeconds(interval);
    timeLeft -= interval;
    _attack->Attack(1.0f / static_cast<float>(count));
  }
  co_await WaitSeconds(timeLeft);
}

void EnterArena(Vec3 center) {
  BackgroundManager::Instance().SetPosition(center);
  // The follow is locked as well as the position set, or the camera would move off with its
  // target.
  BattleCamera::Instance().LockFollow(true);
  BattleCamera::Instance().SetPosition(center);
}

Task<> PlayBossIntro(ArenaBossObject* boss, BossIntro intro) {
  BattleCamera& camera = BattleCamera::Instance();
  co_await WaitRealSeconds(kPauseBeforeZoom);
  camera.SetSizeMultiply(kArenaViewSize);
  camera.StartZoom(1, kZoomTime);
  if (intro.zoomsInRealTime) {
    co_await WaitRealSeconds(kZoomTime);
  } else {
    co_await WaitSeconds(kZoomTime);
  }

  // The growl runs as a routine of its own, so the wait for the shake counts from its start, not
  // its end.
  boss->Growl();
  co_await WaitSeconds(intro.growlToShake);
  camera.ShakeOnGrowl();
  co_await WaitSeconds(intro.shakeToFight);
  BattleManager::Instance().StartBattle();
}

}  // namespace raxen
