/*
 * Plays the scripted opening fight as a chain of coroutines. OnBattleInit prepares the lair and
 * the dragon, then starts PlayIntro, which awaits one act after another and finally switches to
 * the first stage. Acts that depend on the UI wait on `_isTold`, which a callback sets, or on the
 * hero's own state. The fight itself only starts in the fourth act, and OnBattleFinish tidies the
 * UI and records the intro as watched.
 */
#include "battle/battles/intro_battle.h"

#include <limits>

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "battle/ports/guide_port.h"
#include "battle/ports/intro_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "battle/presentation/presets.h"
#include "engine/async/waits.h"
#include "framework/format.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 7;
constexpr int kLairBackground = 2;
constexpr int kBlackDragonSkeleton = 1;
// Two to the 31st, which a float holds exactly. It is so large that the clock does not run out
// during the script.
constexpr float kEndless = 2147483648.0f;
constexpr float kLairViewSize = 1.6f;
constexpr float kZoomTime = 2;

}  // namespace

// The base class's four-argument setup is not called: the level and the attack preset are ignored,
// and the stats are filled in by hand below.
void IntroMonsterObject::Init(int /*level*/, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                              const AttackPreset* /*attackPreset*/) {
  _level = 0;
  _monsterTypeIndex = monsterTypeIndex;
  InitAbilities();
  AnimationAbility& animation = *GetAbility<AnimationAbility>();
  animation.SetSkeletonDataAsset(skeletonDataAsset);
  animation.PlayAnimation("idle", true);

  // The word `class` is needed because the member `Stat` hides the type of the same name.
  class Stat sheet;
  sheet[Enum_StatType::Health] = _currentHealth = std::numeric_limits<float>::max();
  // This is the inherited overload that takes a stat sheet. The using-declaration in the class
  // keeps it visible beside the override.
  Init(&sheet);
  SafeSetActive(true);
}

// The hit is shown but no health is taken away, so blows cannot kill him.
void IntroMonsterObject::OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* /*from*/) {
  ShowHit(damage, damageType);
}

IntroBattle::IntroBattle() : Battle(Enum_BattleType::Intro, kMonsterSpawnOffsetX) {}

void IntroBattle::OnBattleInit() {
  blackoutPreset = &Presets<BlackoutPreset>::Get("intro");
  const Vec3 lair = _player->Position() + Vec3(_monsterSpawnOffsetX, 0);
  BackgroundManager::Instance().SetDungeonBackground(kLairBackground, false);
  EnterArena(lair);
  SetTimeLimit(kEndless);

  // The cast to a reference throws if the factory makes another type, so the pointer is never left
  // null here.
  introMonsterObject = &dynamic_cast<IntroMonsterObject&>(
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::IntroMonster, kBlackDragonSkeleton, 0));
  introMonsterObject->SetPosition(lair);
  _monsterObjects.push_back(introMonsterObject);
  StartSequence(PlayIntro());
}

void IntroBattle::OnBattleFinish() {
  IntroUi().HideTutorial();
  IntroUi().CloseStory();
  PlayerDataManager::GuideData().IntroWatched = true;
  BattleGuide().TryStartGuide(false);
}

Task<> IntroBattle::PlayIntro() {
  // The order of this table is the order of the script. A new act must be added here to be played.
  static constexpr Task<> (IntroBattle::*kActs[])() = {&IntroBattle::TellStory, &IntroBattle::Confront,
                                                       &IntroBattle::TeachRaxen, &IntroBattle::Fight,
                                                       &IntroBattle::WakeInForest};
  for (const auto act : kActs) {
    co_await (this->*act)();
    if (TryExit()) co_return;
  }
  BattleManager::Instance().BattleInitialize(Enum_BattleType::Stage, 0, true);
}

Task<> IntroBattle::TellStory() {
  Analytics().PROGRESS(2);
  Analytics().INITIAL_LAUNCH_FUNNEL(3);
  // Cleared before the cut scene is shown. Were it cleared afterwards, a callback that came at
  // once would be lost and the wait below would never end.
  _isTold = false;
  IntroUi().ShowCutScene([this] { _isTold = true; });
  co_await WaitUntil([this] { return _isTold; });

  BlackoutManager::Instance().OnBattleFinish();
  BattleCamera::Instance().SetSizeMultiply(kLairViewSize);
  BattleCamera::Instance().StartZoom(1, kZoomTime);
  // Waits exactly as long as the zoom takes, so the hero starts to speak once the view has
  // settled.
  co_await WaitSeconds(kZoomTime);
}

Task<> IntroBattle::Confront() {
  Analytics().INITIAL_LAUNCH_FUNNEL(4);
  co_await Speak(0, 5);
  _isTold = false;
  IntroUi().StartDialogue("Intro_0", [this] { _isTold = true; });
  co_await WaitUntil([this] { return _isTold; });
}

Task<> IntroBattle::TeachRaxen() {
  IntroUi().ShowRaxenGaugeTutorial("Dialouge_Intro_2_0");
  RaxenAbility* raxen = _player->GetAbility<RaxenAbility>();
  raxen->SetGaugeMax();
  // There is no time limit: the script holds here, with a full gauge, until Raxen mode is on.
  co_await WaitUntil([raxen] { return raxen->IsRaxenMode(); });
  Analytics().INITIAL_LAUNCH_FUNNEL(5);
  IntroUi().HideTutorial();
}

Task<> IntroBattle::Fight() {
  BattleManager::Instance().StartBattle();
  co_await WaitSeconds(5);
  // Started on its own and not awaited, so the dragon's attack, the blackout and the fading of the
  // HUD overlap. The wait of 2 seconds below gives them time before the next act changes the
  // scene.
  StartSequence(introMonsterObject->PlayAttackAnim(1));
  BlackoutManager::Instance().PlayBlackOut(*blackoutPreset);
  IntroUi().FadeOutHud(blackoutPreset->BlackoutDelay, blackoutPreset->FadeInTime);
  co_await WaitSeconds(2);
}

Task<> IntroBattle::WakeInForest() {
  BattleManager::Instance().PauseBattle();
  BackgroundManager::Instance().SetStageBackground(0, true);
  MonsterObjectFactory::Instance().HideAll();

  // In the dark the rage goes out, and the view returns from the lair to the hero.
  _player->SetRaxenState(false);
  BattleCamera& camera = BattleCamera::Instance();
  camera.SetSizeMultiply(1);
  // A zoom time of 0 and the snap move the view at once, where the earlier zoom was meant to be
  // seen.
  camera.StartZoom(1, 0);
  camera.LockFollow(false);
  camera.SnapToTarget();

  co_await WaitSeconds(3);
  co_await Speak(3, 3);
  co_await WaitSeconds(1);
}

Task<> IntroBattle::Speak(int scene, int lineCount) {
  for (int line = 0; line < lineCount; ++line) {
    // Speak(3, 3) asks for Dialouge_Intro_3_0 up to Dialouge_Intro_3_2. Each bubble is awaited, so
    // the lines do not overlap.
    const std::string text = Localize::GetString(Format("Dialouge_Intro_{0}_{1}", scene, line));
    co_await IntroUi().ShowSpeechBubble(*_player, text);
  }
}

}  // namespace raxen
