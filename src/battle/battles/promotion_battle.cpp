/*
 * Runs a duel with a single boss and carries its outcome into the hero's progress. OnBattleInit
 * loads the row for the level, enters the arena, spawns the boss and starts his entrance; a death
 * event for that boss then clears the battle. Winning and losing each start a delayed sequence
 * that finishes the battle and opens the fitting panel. `stageSpecData` and
 * `promotionMonsterObject` are set during the init and used by the later steps.
 */
#include "battle/battles/promotion_battle.h"

#include "battle/battles/battle_manager.h"
#include "battle/battles/boss_arena.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/battle_hud_port.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "engine/async/waits.h"
#include "framework/refresh_event.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 7;
constexpr int kBlueDragonSkeleton = 2;
constexpr BossIntro kIntro{.growlToShake = 0.6f, .shakeToFight = 1.5f};
constexpr float kVictoryTime = 3;
constexpr float kDefeatTime = 1;
constexpr float kPanelDelay = 0.5f;

}  // namespace

PromotionBattle::PromotionBattle() : Battle(Enum_BattleType::Promotion, kMonsterSpawnOffsetX) {}

void PromotionBattle::OnCreate() {
  Battle::OnCreate();
  GameEventRegister::AddGameEventListening<MonsterEvent>(*this);
}

std::string PromotionBattle::GetBattleTitle() const { return Localize::GetString("UI_Growth_Awakening_Battle"); }

void PromotionBattle::OnBattleInit() {
  // Must come first: both the time limit and SpawnBoss read this row.
  stageSpecData = &SpecDataManager::Instance().GetSpecPromotionStage().at(Level());
  SetTimeLimit(static_cast<float>(stageSpecData->timeLimit));

  const Vec3 arena = _player->Position() + Vec3(_monsterSpawnOffsetX, 0);
  BackgroundManager::Instance().SetPromotionBackground(false);
  EnterArena(arena);
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_PromotionGrowth_BattleEnter, 1);
  SpawnBoss(arena);
  StartSequence(PlayBossIntro(promotionMonsterObject, kIntro));
}

void PromotionBattle::SpawnBoss(Vec3 position) {
  // The strength is found in two steps: the promotion row names a stage level, and the nearest
  // stage row gives that stage's boss level.
  const int level = NearestRow(SpecDataManager::Instance().GetSpecStage(), stageSpecData->stageLevel).bossLevel;
  promotionMonsterObject = &dynamic_cast<ArenaBossObject&>(
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::PromotionBossMonster, kBlueDragonSkeleton, level));
  promotionMonsterObject->SetPosition(position);
  _monsterObjects.push_back(promotionMonsterObject);
}

void PromotionBattle::OnBattleStart() { BattleHud().StageAlertEnter(GetBattleTitle()); }

void PromotionBattle::OnGameEvent(MonsterEvent e) {
  // Events arrive for other monsters too, so the boss is recognised by his address. The last test
  // keeps a boss who dies after the duel is decided from turning a loss into a win.
  if (e.Type != Enum_MonsterEventType::Death || e.monster != promotionMonsterObject || !IsUndecided()) return;
  SoundManager::Instance().OnBossMonsterDeath();
  BattleManager::Instance().ClearBattle();
}

void PromotionBattle::OnBattleClear() {
  // Recorded at once and not after the victory pause, so the win does not depend on the sequence
  // running to its end.
  PlayerDataManager::PromotionData().OnClearPromotionBattle(Level());
  StartSequence(DelayStageFinish());
}

Task<> PromotionBattle::DelayStageFinish() {
  co_await WaitSeconds(kVictoryTime);
  BattleHud().StageAlertSuccess();
  // Finishing ends this battle's sequences, this one included, so the steps after it must not wait
  // again.
  BattleManager::Instance().FinishBattle();
  DungeonUi().OpenPromotionClear();
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

void PromotionBattle::OnBattleFail() {
  BattleHud().StageAlertFail();
  StartSequence(LeaveInDefeat());
}

Task<> PromotionBattle::LeaveInDefeat() {
  co_await WaitSeconds(kDefeatTime);
  BattleManager::Instance().FinishBattle();
  // Not one of this battle's sequences, which have just been ended.
  StartRoutine(OfferPromotionPanel());
}

Task<> PromotionBattle::OfferPromotionPanel() {
  // Read after FinishBattle, so it names the battle that followed the duel. If the player has
  // moved on to yet another one within the half second, the ID differs and the panel stays shut.
  const int stageBattleID = BattleManager::Instance().BattleID();
  co_await WaitSeconds(kPanelDelay);
  if (BattleManager::Instance().BattleID() == stageBattleID) DungeonUi().OpenPromotion(false);
}

// The bar was put up by the boss's own Init, and it has to go whichever way the duel ended.
void PromotionBattle::OnBattleFinish() { BattleHud().HideBossHealthbar(); }

}  // namespace raxen
