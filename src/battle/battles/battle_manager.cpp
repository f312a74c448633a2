/*
 * Owns the life cycle of battles: it gathers the Battle components under the active root objects,
 * picks one by its type, and takes it from ready to running to a single decided end. Control
 * enters through BattleInitialize, where SwitchBattle finishes the old battle, resets the hero and
 * the presentation, and hands over to the next one's BattleInit. Starting, clearing and failing go
 * through UndecidedBattle, which gives null once the battle is decided, so a late call does
 * nothing. The battles must be cached before the first switch. Apart from this, each frame feeds
 * the timer that opens the sleep screen.
 */
#include "battle/battles/battle_manager.h"

#include "battle/characters/fsm_ability.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/guide_port.h"
#include "battle/ports/screens_port.h"
#include "battle/ports/sleep_port.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/healthbar.h"
#include "battle/presentation/slow_manager.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/sound_manager.h"
#include "gamedata/ports/crash_report_port.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"

namespace raxen {

namespace {

constexpr float kSecondsUntilSleep = 180;

/// Runs `steps`; a failure skips the rest of them, and goes to the crash reporter under `key`.
template <class Steps>
void Reported(std::string_view key, Steps steps) {
  // Nothing is rethrown, so the caller carries on after a failure. Steps that ran before the throw
  // are not undone.
  try {
    steps();
  } catch (const std::exception& error) {
    Log::Exception(error);
    CrashReport().CrashReportSetCustomKey(key, error.what());
    CrashReport().CrashReportLogException(error);
  }
}

std::string_view MusicOf(Enum_BattleType type) {
  switch (type) {
    case Enum_BattleType::Stage:
      return "raxen_bgm_normal";
    case Enum_BattleType::Promotion:
      return "raxen_bgm_boss";
    case Enum_BattleType::Intro:
      return "raxen_bgm_intro";
    default:
      return "raxen_bgm_dungeon";
  }
}

}  // namespace

bool IsToolScene() { return Scenes::ActiveName().find("Tool") != std::string::npos; }

void BattleManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Must come before OnStart, whose first switch searches this cache.
  CacheBattles();
}

void BattleManager::OnStart() {
  // A failure inside BattleInitialize is caught there under its own key, so this key covers what
  // runs before it, such as reading the saves.
  Reported("BATTLE_MANAGER_START", [this] { StartFirstBattle(); });
}

void BattleManager::StartFirstBattle() {
  if (IsToolScene()) {
    // No battle is switched to here: only the state is set, so that IsBattleRunning holds for the
    // tool.
    _battleState = Enum_BattleState::start;
  } else if (!PlayerDataManager::GuideData().IntroWatched) {
    BattleInitialize(Enum_BattleType::Intro, 0, false);
  } else {
    BattleInitialize(Enum_BattleType::Stage, PlayerDataManager::StageData().StageLevel, false);
  }
}

void BattleManager::OnFrame() {
  SleepPort& sleep = Port<SleepPort>::Get();
  // All four conditions must hold in the same frame. A single frame that breaks one sets the count
  // back to zero instead of pausing it.
  const bool isLeftAlone = OptionManager::Instance().Option().AutoSleep && !sleep.IsSleepShown() &&
                           !BattleGuide().IsGuideProgressing() && !Input::WasPointerPressed();
  _battleTime = isLeftAlone ? _battleTime + Time::Delta() : 0;
  if (_battleTime > kSecondsUntilSleep) {
    // Without this the limit would still be passed on the next frame, and the screen could be
    // asked for again.
    _battleTime = 0;
    sleep.OpenSleep();
  }
}

void BattleManager::CacheBattles() {
  _battles.clear();
  for (const SceneObject* root : World::Roots()) {
    // Battles under a root that is inactive at this moment are left out until the cache is built
    // again.
    if (!root->ActiveSelf()) continue;
    for (Battle* battle : root->GetComponentsInChildren<Battle>()) _battles.push_back(battle);
  }
  _battleCached = true;
}

Battle* BattleManager::FindBattle(Enum_BattleType battleType) const {
  for (Battle* battle : _battles) {
    if (battle->BattleType() == battleType) return battle;
  }
  return nullptr;
}

Battle* BattleManager::CurrentBattle() const { return FindBattle(_currentBattleType); }

// The guard behind every start, clear and fail. It gives null both after the decision and when no
// battle matches the current type.
Battle* BattleManager::UndecidedBattle() const { return _isBattleDecided ? nullptr : CurrentBattle(); }

CharacterList* BattleManager::GetMonsters() const {
  Battle* battle = CurrentBattle();
  return battle != nullptr ? &battle->MonsterObjects() : nullptr;
}

void BattleManager::BattleInitialize(Enum_BattleType battleType, int level, bool blackoutExist) {
  Reported("BATTLE_INITIALIZE", [&] {
    // The player has just started it, most often from a screen, and sees it with nothing in front.
    if (blackoutExist) Screens().CloseAllPopUp();
    SwitchBattle(battleType, level);
  });
}

void BattleManager::SwitchBattle(Enum_BattleType battleType, int level) {
  // Looked up before anything is torn down: if the kind is missing, the throw leaves the current
  // battle as it was, and BattleInitialize reports it.
  Battle* next = FindBattle(battleType);
  if (next == nullptr) throw std::invalid_argument("the scene has no battle of the kind asked for");

  // The old battle finishes while _currentBattleType still names it. On the very first switch
  // there is normally none to finish.
  if (Battle* battle = CurrentBattle()) battle->Finish();
  _playerObject->SetRaxenState(false);
  MonsterObjectFactory::Instance().HideAll();
  HealthbarFactory::Instance().HideAll();
  PlayerSkillManager::Instance().ResetSkillCoolTime();
  BackgroundManager::Instance().ResetGroundRotation(0);
  BlackoutManager::Instance().OnBattleFinish();

  BattleCamera& camera = BattleCamera::Instance();
  camera.SetSizeMultiply(1);
  camera.StartZoom(1, 0);
  camera.LockFollow(false);
  // The hero is reset before the camera snaps, so that the view lands on where he then stands.
  _playerObject->OnBattleInit();
  camera.SnapToTarget();

  // All of this state must be in place before BattleInit below. A battle that starts itself from
  // there passes through UndecidedBattle, which would still see the old type and the old decision.
  _battleState = Enum_BattleState::ready;
  _isBattleDecided = false;
  _battleTime = 0;
  _currentBattleType = battleType;
  // Delayed work compares the number that it kept with this one: work begun under 4 finds 5 and
  // knows that its battle is gone.
  ++_battleID;
  PlayBackground();
  next->BattleInit(level);
}

void BattleManager::StartBattle() {
  Battle* battle = UndecidedBattle();
  if (battle == nullptr) return;
  _battleState = Enum_BattleState::start;
  battle->BattleStart();
}

// Has no check for a decided battle, since it cannot revive one: the state is ready by then, and
// only the hero is put to rest.
void BattleManager::PauseBattle() {
  _battleState = Enum_BattleState::ready;
  RestPlayer();
}

void BattleManager::ResumeBattle() {
  // Without this check, a resume that arrives after a clear or a fail would set a finished battle
  // running again.
  if (_isBattleDecided) return;
  _battleState = Enum_BattleState::start;
  RestPlayer();
}

void BattleManager::RestPlayer() {
  // A dying hero must go on dying: only the end of his death state fails the battle.
  if (_playerObject->IsAlive()) _playerObject->GetAbility<FSMAbility>()->ChangeState(Enum_PlayerStateType::Idle);
}

void BattleManager::FailBattle() {
  Battle* battle = UndecidedBattle();
  if (battle == nullptr) return;
  _battleState = Enum_BattleState::ready;
  // Set before the battle's own handler runs, so a clear or a second fail raised from inside it
  // finds no undecided battle. ClearBattle keeps the same order.
  _isBattleDecided = true;
  battle->BattleFail();
}

void BattleManager::ClearBattle() {
  Battle* battle = UndecidedBattle();
  if (battle == nullptr) return;
  _battleState = Enum_BattleState::ready;
  _isBattleDecided = true;
  BattleCamera::Instance().ShakeOnClear();
  SlowManager::Instance().OnBattleClear();
  battle->BattleClear();
}

void BattleManager::FinishBattle() { MoveToStageBattle(); }

void BattleManager::MoveToStageBattle() {
  // Before the first switch there is nothing to come back from, and the first battle is left to
  // OnStart.
  if (_currentBattleType == Enum_BattleType::None) return;
  BattleInitialize(Enum_BattleType::Stage, PlayerDataManager::StageData().StageLevel, false);
}

void BattleManager::GiveUpBattle() {
  // The battle hears of it only while undecided, so a run that has already ended is not reported
  // twice. The switch to the stage happens either way.
  if (Battle* battle = UndecidedBattle()) battle->OnGiveUp();
  _battleState = Enum_BattleState::ready;
  BattleInitialize(Enum_BattleType::Stage, PlayerDataManager::StageData().StageLevel, false);
}

void BattleManager::PlayerDeath() {
  Battle* battle = UndecidedBattle();
  if (battle == nullptr) return;
  // Told before FailBattle, because the battle's fail handler does not learn the cause.
  battle->OnPlayerDeath();
  FailBattle();
}

void BattleManager::TimeOver() {
  Battle* battle = UndecidedBattle();
  if (battle == nullptr) return;
  battle->OnTimeOver();
  // FailBattle stops the fight but leaves the hero in his present state. The pause first sends him
  // to idle, if he is alive.
  PauseBattle();
  FailBattle();
}

// Reads the current type, so a switch must set that before it calls this.
void BattleManager::PlayBackground() const {
  if (_currentBattleType == Enum_BattleType::None) return;
  SoundManager::Instance().PlayBackground(MusicOf(_currentBattleType), true);
}

}  // namespace raxen
