/*
 * Runs the phases that the kinds of battle share, the time limit and the grants for kills. Each
 * phase calls the kind's hook first and raises its event afterwards, so listeners find what the
 * hook has set up. BattleManager decides which battle is current, running or decided, and the hero
 * taken from it in OnCreate supplies the bonuses on grants.
 */
#include "battle/battles/battle.h"

#include <algorithm>

#include "battle/battles/battle_event.h"
#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "battle/ports/battle_hud_port.h"
#include "engine/async/waits.h"
#include "engine/platform/time.h"
#include "framework/util_code.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/user_data.h"

namespace raxen {

Battle::Battle(Enum_BattleType battleType, float monsterSpawnOffsetX)
    : _monsterSpawnOffsetX(monsterSpawnOffsetX), _battleType(battleType) {}

void Battle::OnCreate() { _player = BattleManager::Instance().PlayerObject(); }

bool Battle::IsCurrentBattle() const { return BattleManager::Instance().CurrentBattle() == this; }

bool Battle::IsUndecided() const { return IsCurrentBattle() && !BattleManager::Instance().IsBattleDecided(); }

// The list may still hold dead monsters, so its size does not answer this. An empty list gives
// false.
bool Battle::IsAnyMonsterAlive() const { return std::ranges::any_of(_monsterObjects, &CharacterObject::IsAlive); }

void Battle::BattleInit(int level) {
  // The level is set and the list emptied before the hook, so that OnBattleInit can read Level()
  // and add monsters to a clean list.
  _level = level;
  _monsterObjects.clear();
  OnBattleInit();
  BattleEvent::Trigger(Enum_BattleEventType::BattleInit, _battleType);
}

void Battle::BattleStart() {
  OnBattleStart();
  BattleEvent::Trigger(Enum_BattleEventType::BattleStart, _battleType);
}

void Battle::BattleClear() {
  OnBattleClear();
  BattleEvent::Trigger(Enum_BattleEventType::BattleClear, _battleType);
}

void Battle::BattleFail() {
  OnBattleFail();
  BattleEvent::Trigger(Enum_BattleEventType::BattleFail, _battleType);
}

void Battle::Finish() {
  // The sequences stop first, so that none resumes in the next battle. The hook then finds the
  // monster list already empty.
  _sequences.StopAll();
  _monsterObjects.clear();
  OnBattleFinish();
  BattleEvent::Trigger(Enum_BattleEventType::BattleEnd, _battleType);
}

void Battle::OnFrame() {
  // The scene holds a component for each kind of battle, so the ones that are not current must
  // leave the clock alone.
  if (IsCurrentBattle() && _player->IsAlive()) CountTimeDown();
}

void Battle::SetTimeLimit(float seconds) { _currentBattleLimitTime = _currentBattleRemainTime = seconds; }

void Battle::CountTimeDown() {
  BattleManager& manager = BattleManager::Instance();
  if (!manager.IsBattleRunning()) return;
  // Stops at zero: 0.010 s left and a frame of 0.016 s give 0, and the time is over in that same
  // frame. The remaining time starts at 0, so a kind that uses this countdown has to set its limit
  // before the battle runs.
  _currentBattleRemainTime = std::max(0.0f, _currentBattleRemainTime - Time::Delta());
  if (_currentBattleRemainTime <= 0) manager.TimeOver();
}

Task<> Battle::FinishAfterFail() {
  // Started through StartSequence, this wait is dropped when the battle is switched meanwhile, so
  // it cannot finish the next one.
  co_await WaitSeconds(1);
  BattleManager::Instance().FinishBattle();
}

void Battle::AddCurrency(Enum_CurrencyType type, double amount, float probability) {
  if (!UtilCode::GetChance(probability)) return;
  if (type == Enum_CurrencyType::Gold) amount *= 1 + _player->Stat[Enum_StatType::MoreGold];
  if (type == Enum_CurrencyType::EnchantStone) amount *= 1 + _player->Stat[Enum_StatType::MoreEnchantStone];

  // Analytics, the HUD and the reward all get the amount with the bonus included.
  Analytics().CacheCurrency(type, amount);
  const Reward reward(type, amount);
  BattleHud().AddDropItemInfo(reward);
  RewardManager::TryConsume(reward, false);
}

void Battle::AddExp(float amount) {
  PlayerDataManager::UserData().AddExp(amount * (1 + static_cast<float>(_player->Stat[Enum_StatType::MoreExp])));
}

void Battle::AddEquipment(Enum_EquipmentType type, int index, int /*stageLevel*/, float probability) {
  // The bonus raises the chance and not the count: 10 percent with MoreItem at 0.5 becomes 15
  // percent, and a hit still grants one piece.
  if (!UtilCode::GetChance(probability * (1 + static_cast<float>(_player->Stat[Enum_StatType::MoreItem])))) return;

  const Reward reward(type, index, 1);
  Analytics().CacheDropEquipment(type, index);
  RewardManager::TryConsume(reward, false);
  BattleHud().AddDropItemInfo(reward);
}

}  // namespace raxen
