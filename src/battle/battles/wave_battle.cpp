/*
 * Drives a stage as a loop fed by death events: SpawnMonster fills the field, a death pays out,
 * and when nobody is left alive the next spawn follows. The kill count chooses between a group and
 * the mini-boss. A boss challenge sets _bossTime, which shuts off ordinary spawns, and hands over
 * to the EnterBoss sequence. A spawn is put off while the background rotates, a challenge made
 * meanwhile waits with it, and OnFrame retries both. OnBattleInit has to store the stage's spec
 * before anything spawns or pays.
 */
#include "battle/battles/wave_battle.h"

#include <cmath>

#include "battle/battles/battle_event.h"
#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/battle_hud_port.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/presets.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/format.h"
#include "framework/sound_manager.h"
#include "framework/util_code.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

// Beyond the edge of the widest screen, so that nobody sees a monster appear.
constexpr float kMonsterSpawnOffsetX = 20;
// Within the narrowest screen, so that everybody sees the boss appear.
constexpr float kBossMonsterDistanceX = 9;
constexpr float kBossTimeLimit = 30;

// Multiples of an ordinary kill's gold and experience. Item drops do not scale with them.
constexpr int kMiniBossPayFactor = 25;
constexpr int kBossPayFactor = 100;

constexpr int kStagesPerArea = 10;
constexpr int kStagesPerDifficulty = 50;

/// How the monsters of one sort line up within a group.
struct Rank {
  // Distance from the group's origin to the first monster of this sort.
  float start;
  float spacing;
  // Extra detect range for each place further back.
  float rangeStep;
  // Places given out so far, which is also the next free slot, counted from 0.
  int taken = 0;
};

// Areas start over every 50 stages: stage 73 gives 73 % 50 = 23, and 23 / 10 is area 2. The result
// runs from 0 to 4.
int AreaOf(int stage) { return stage % kStagesPerDifficulty / kStagesPerArea; }

// Range leaves out its upper bound, so the count itself is never drawn as an index. The list must
// have at least one entry.
int PickOne(const std::vector<int>& choices) { return choices.at(Random::Range(0, CountOf(choices))); }

}  // namespace

WaveBattle::WaveBattle() : Battle(Enum_BattleType::Stage, kMonsterSpawnOffsetX) {
  FlowPreset = &Presets<BattleFlowPreset>::Get("stage_boss");
}

void WaveBattle::OnCreate() {
  Battle::OnCreate();
  GameEventManager::AddListener<MonsterEvent>(*this);
}

void WaveBattle::OnBattleInit() {
  // Everything a former run left behind is cleared before SpawnMonster reads it. A leftover
  // _bossTime would make it return without a group.
  _bossMonster = nullptr;
  _bossTime = _miniBossTime = false;
  _isSpawnDelayOnRotate = _isChallengeDelayOnRotate = false;
  MonsterkillCount = rotateCount = 0;
  _stageSpecData = &SpecDataManager::Instance().GetSpecStage().at(Level());
  BackgroundManager::Instance().SetStageBackground(AreaOf(Level()), true);
  SpawnMonster();
  BattleManager::Instance().StartBattle();
}

void WaveBattle::OnBattleStart() { TryAutoBossChallenge(); }

void WaveBattle::OnFrame() {
  if (!IsCurrentBattle()) return;
  // A waiting challenge looks at the spawn's flag, not at the background. When the rotation has
  // ended, this retry still finds the flag set; SpawnMonster then clears it and places a group,
  // and the retry of the next frame can start the challenge, which puts that group away.
  if (_isChallengeDelayOnRotate) TryBossChallenge();
  if (_isSpawnDelayOnRotate) SpawnMonster();
  if (_bossTime) CountTimeDown();
}

void WaveBattle::SpawnMonster() {
  if (_bossTime) return;
  // Assigned on every try, so the first one after the rotation clears the flag by itself.
  _isSpawnDelayOnRotate = BackgroundManager::Instance().IsRotating();
  if (_isSpawnDelayOnRotate) return;

  _monsterObjects.clear();
  const Vec3 origin = _player->Position() + _player->Right() * _monsterSpawnOffsetX;
  // This is checked only when a new spawn is due, so the count can pass the mark: 98 kills and a
  // group of five make 103 before the mini-boss comes. The test for 0 keeps a stage from opening
  // with him even if the required count is set to 0.
  if (MonsterkillCount != 0 && MonsterkillCount >= MiniBossSpawnRequireKillCount) {
    SpawnMiniBoss(origin);
  } else {
    SpawnGroup(origin);
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
}

void WaveBattle::SpawnMiniBoss(Vec3 origin) {
  MonsterObject& miniBoss =
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::StageMiniBossMonster, 0, _stageSpecData->miniBossLevel);
  miniBoss.SetPosition(origin);
  _monsterObjects.push_back(&miniBoss);
  _miniBossTime = true;
}

void WaveBattle::SpawnGroup(Vec3 origin) {
  // The probability is in percent, and Range leaves out its upper bound, hence the + 1. By default
  // 20 groups in 100 are large, with one to six monsters, and the others have two or three.
  const int count = UtilCode::GetChance(LargeGroupSpawnProbability)
                        ? Random::Range(LargeGroupMinSpawnCount, LargeGroupMaxSpawnCount + 1)
                        : Random::Range(SmallGroupMinSpawnCount, SmallGroupMaxSpawnCount + 1);
  // Each sort fills its own line. The third melee monster has slot 2 and stands 0 + 0.5 * 2 = 1
  // past the origin, the third ranged one 5 + 0.8 * 2 = 6.6.
  Rank melee{.start = 0, .spacing = 0.5f, .rangeStep = 0.3f};
  Rank ranged{.start = 5, .spacing = 0.8f, .rangeStep = 0.4f};
  for (int i = 0; i < count; ++i) {
    const int typeIndex = PickOne(_stageSpecData->monsterTypes);
    const int level = PickOne(_stageSpecData->monsterLevels);
    MonsterObject& monster = MonsterObjectFactory::Instance().Make(Enum_MonsterType::StageMonster, typeIndex, level);

    Rank& rank = monster.IsRangeAttackMonster() ? ranged : melee;
    const auto slot = static_cast<float>(rank.taken++);
    monster.SetPosition(origin + _player->Right() * (rank.start + rank.spacing * slot));
    // Makes up for part of the distance further back: the third melee monster stands 1 behind the
    // first but detects 0.3 * 2 = 0.6 further.
    monster.AddDetectRange(rank.rangeStep * slot);
    // The count was already raised above, so one less is this monster's own slot.
    monster.StandInRank(rank.taken - 1);

    AnimationAbility& animation = *monster.GetAbility<AnimationAbility>();
    // A spread of ten percent either way in size and speed keeps monsters of the same type from
    // looking and moving alike.
    animation.SetSkeletonSize(Random::Range(0.9f, 1.1f));
    animation.SetAnimationSpeed(Random::Range(0.9f, 1.1f));
    _monsterObjects.push_back(&monster);
  }
}

void WaveBattle::OnGameEvent(MonsterEvent event) {
  // Deaths after the battle is decided are ignored: they pay nothing and count for nothing.
  if (event.Type != Enum_MonsterEventType::Death || !IsUndecided()) return;

  const Enum_MonsterType type = event.monster->MonsterType;
  if (type == Enum_MonsterType::StageBossMonster) OnBossDeath();
  if (type == Enum_MonsterType::StageMiniBossMonster) OnMiniBossDeath();
  if (type == Enum_MonsterType::StageMonster) OnNormalDeath();

  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Monster, 1);
  // The handlers above may have started a challenge. _bossTime is set by then, so SpawnMonster
  // returns and no group joins the boss; the same holds after the boss's own death.
  if (!IsAnyMonsterAlive()) SpawnMonster();
}

void WaveBattle::OnNormalDeath() {
  SoundManager::Instance().OnNormalMonsterDeath();
  ++MonsterkillCount;
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  PayKill(1);
  TryAutoBossChallenge();
}

void WaveBattle::OnMiniBossDeath() {
  SoundManager::Instance().OnNormalMonsterDeath();
  _miniBossTime = false;
  // Without this reset the next spawn would bring another mini-boss at once.
  MonsterkillCount = rotateCount = 0;
  _player->ResetHealth();
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  PayKill(kMiniBossPayFactor);
  TryAutoBossChallenge();
}

void WaveBattle::OnBossDeath() {
  SoundManager::Instance().OnBossMonsterDeath();
  PayKill(kBossPayFactor);
  PlayerDataManager::StageData().StageClear(Level());
  BattleManager::Instance().ClearBattle();
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::StageClear, 1);
}

void WaveBattle::PayKill(int factor) {
  const SpecStage& stage = *_stageSpecData;
  // The last argument is a chance in percent, so gold is certain. The amount becomes a double
  // before it is multiplied, which keeps a large factor from overflowing an integer.
  AddCurrency(Enum_CurrencyType::Gold, static_cast<double>(stage.gold) * factor, 100);
  AddExp(static_cast<float>(stage.exp) * static_cast<float>(factor));

  // The spec gives chances as fractions, so 0.05 becomes 5 percent. The factor is left out here: a
  // boss has the same item chances as an ordinary kill.
  AddCurrency(Enum_CurrencyType::EnchantStone, stage.enchantStone, stage.enchantStoneProb * 100);
  AddCurrency(Enum_CurrencyType::Dice, 1, stage.diceProb * 100);
  AddEquipment(Enum_EquipmentType::Weapon, stage.weaponIndex, Level(), stage.weaponProb * 100);
  AddEquipment(Enum_EquipmentType::Ring, stage.ringIndex, Level(), stage.ringProb * 100);
  AddEquipment(Enum_EquipmentType::Gauntlet, stage.gauntletIndex, Level(), stage.gauntletProb * 100);
  AddEquipment(Enum_EquipmentType::Amulet, stage.necklessIndex, Level(), stage.necklessProb * 100);
}

void WaveBattle::TryAutoBossChallenge() {
  if (BattleManager::Instance().IsAutoBossChallenge) TryBossChallenge();
}

bool WaveBattle::TryBossChallenge() {
  if (_bossTime || !IsUndecided() || _player->IsDeath()) return false;
  // Copied, not just raised, so a retry made after the put-off spawn has gone through also clears
  // the challenge's own flag.
  _isChallengeDelayOnRotate = _isSpawnDelayOnRotate;
  if (_isChallengeDelayOnRotate) return false;

  // Set before the boss exists: from here a second challenge is refused and spawns stop, although
  // he only arrives partway through EnterBoss.
  _bossTime = true;
  _miniBossTime = false;
  _monsterObjects.clear();
  SetTimeLimit(kBossTimeLimit);
  MonsterObjectFactory::Instance().HideAll();
  _player->SetRaxenState(false);
  PlayerSkillManager::Instance().ResetSkillCoolTime();
  BattleHud().HideStageBossGauge();
  // Stays paused until the end of EnterBoss, which has to reach ResumeBattle.
  BattleManager::Instance().PauseBattle();
  BackgroundManager::Instance().ResetGroundRotation(1);
  _player->ResetHealth();
  BattleHud().StageAlertEnter(Localize::GetString("UIAlert_BossChallenge"));
  BattleEvent::Trigger(Enum_BattleEventType::BattleInit, Enum_BattleType::None);
  SoundManager::Instance().PlayBackground("raxen_bgm_boss", true);
  StartSequence(EnterBoss());
  return true;
}

Task<> WaveBattle::EnterBoss() {
  BattleCamera::Instance().SetSizeMultiply(FlowPreset->ZoomFactor);
  BattleCamera::Instance().StartZoom(1, FlowPreset->ZoomSpeed);
  // Waits in real time, since the battle is paused meanwhile. The fraction is dropped: a delay of
  // 1.8 waits one second, and 0.8 becomes 0.
  co_await WaitRealSeconds(std::trunc(FlowPreset->MonsterSpawnDelay));

  _bossMonster = &MonsterObjectFactory::Instance().Make(Enum_MonsterType::StageBossMonster, _stageSpecData->bossType,
                                                        _stageSpecData->bossLevel);
  _bossMonster->SetPosition(_player->Position() + _player->Right() * kBossMonsterDistanceX);
  _monsterObjects.push_back(_bossMonster);
  co_await WaitRealSeconds(std::trunc(FlowPreset->BattleStartDelay));

  BattleManager::Instance().ResumeBattle();
}

void WaveBattle::OnBattleClear() {
  ReportBossEnd("Clear");
  StartSequence(FinishStage());
}

Task<> WaveBattle::FinishStage() {
  co_await WaitSeconds(1);
  BattleHud().OpenStageClear();
  co_await WaitSeconds(1);
  BattleManager::Instance().FinishBattle();
}

void WaveBattle::OnBattleFail() {
  if (_bossTime) BattleHud().StageAlertFail();
  // Left on, it would make OnBattleStart send the hero straight back into a boss challenge in the
  // next run.
  BattleManager::Instance().IsAutoBossChallenge = false;
  StartSequence(FinishAfterFail());
}

void WaveBattle::OnBattleFinish() {
  BattleHud().HideBossHealthbar();
  ContentUnlockManager::Instance().TryUnlockContents(Enum_UnlockTrigger::Stage);
}

void WaveBattle::OnGiveUp() {
  // The pointer is null until EnterBoss has made the boss, so giving up before then reports
  // nothing.
  if (_bossMonster != nullptr) ReportBossEnd("Escape");
}

void WaveBattle::OnPlayerDeath() {
  if (_bossTime) {
    ReportBossEnd("Die");
  } else {
    Analytics().STAGE_FAILED_INFO();
  }
}

void WaveBattle::OnTimeOver() { ReportBossEnd("Timeout"); }

void WaveBattle::ReportBossEnd(std::string_view type) const {
  // The state is 1 for a boss who is untouched, or has not come yet, and 0 for any other.
  const bool isUntouched = _bossMonster == nullptr || _bossMonster->GetHealthRate() >= 1;
  Analytics().STAGE_BOSS_END(type, isUntouched ? 1 : 0);
}

std::string WaveBattle::GetBattleTitle() const {
  // There is no spec, and so no title, before the first OnBattleInit. Stage index 73 gives
  // difficulty 73 / 50 = 1 and area 2, so the keys are Stage_Difficulty_01 and Stage_2, and the
  // numbers read 3-4.
  if (_stageSpecData == nullptr) return {};
  const int stage = _stageSpecData->stageIndex;
  return Format("{0} {1} {2}-{3}", Localize::GetString(Format("Stage_Difficulty_{0:D2}", stage / kStagesPerDifficulty)),
                Localize::GetString(Format("Stage_{0:D1}", AreaOf(stage))), AreaOf(stage) + 1,
                stage % kStagesPerArea + 1);
}

}  // namespace raxen
