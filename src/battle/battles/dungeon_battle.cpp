/*
 * Carries a dungeon run from its title and clock to its settlement. OnBattleInit prepares the run
 * and leaves the rest to the subclass's BeginRun; monster events reach the subclass only while the
 * run is undecided. Both ends lead to Settle, except that a failed run with floors goes to
 * FinishAfterFail without pay. Settle records the score, asks the subclass for its rewards, takes
 * the ticket and opens the result.
 */
#include "battle/battles/dungeon_battle.h"

#include "battle/characters/monster_object.h"
#include "battle/ports/battle_hud_port.h"
#include "battle/ports/dungeon_ui_port.h"
#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {

DungeonBattle::DungeonBattle(Enum_DungeonType dungeonType, Enum_BattleType battleType, float monsterSpawnOffsetX)
    : Battle(battleType, monsterSpawnOffsetX), _dungeonType(dungeonType) {}

void DungeonBattle::OnCreate() {
  Battle::OnCreate();
  // Without this registration OnGameEvent, and so the subclass's OnMonsterEvent, would not be
  // called.
  GameEventRegister::AddGameEventListening<MonsterEvent>(*this);
}

bool DungeonBattle::HasFloors() const { return PlayerDataManager::DungeonData().HasFloors(Index()); }

std::string DungeonBattle::GetBattleTitle() const {
  const std::string name = Localize::GetString(Format("Dungeon_{0}", Index()));
  // Levels count from 0 and floors from 1, so level 0 is shown as floor 1.
  return HasFloors() ? name + " " + Localize::GetStringFormat("UIDungeon_Floor", Level() + 1) : name;
}

void DungeonBattle::OnBattleInit() {
  SetTimeLimit(PlayerDataManager::DungeonData().GetDungeonData(Index()).limitTime);
  BattleHud().StageAlertEnter(GetBattleTitle());
  BeginRun();
}

void DungeonBattle::Enlist(MonsterObject& monster, Vec3 position) {
  monster.SetPosition(position);
  _monsterObjects.push_back(&monster);
}

void DungeonBattle::OnGameEvent(MonsterEvent e) {
  if (IsUndecided()) OnMonsterEvent(e);
}

void DungeonBattle::OnBattleClear() {
  if (HasFloors()) BattleHud().StageAlertSuccess();
  // A clear is reported here because no earlier hook has done so. For a fail, OnPlayerDeath or
  // OnTimeOver has sent the report before FailBattle.
  ReportEnd(Ending::Cleared);
  Settle();
}

void DungeonBattle::OnBattleFail() {
  // A score race is paid even when the hero dies or the clock runs out, since both arrive here as
  // a fail.
  if (!HasFloors()) return Settle();
  BattleHud().StageAlertFail();
  StartSequence(FinishAfterFail());
}

void DungeonBattle::Settle() {
  // With floors the score is the floor just cleared, so level 2 records 3. Otherwise it is the
  // subclass's own measure.
  const double score = HasFloors() ? Level() + 1 : GetDungeonScore();
  std::vector<Reward> rewards;
  {
    // Gems start a save, which must not hold the pay without the ticket that it cost.
    const SaveBatch batch;
    DungeonData& dungeons = PlayerDataManager::DungeonData();
    dungeons.SetHighestScore(Index(), score);
    rewards = GrantRewards();
    dungeons.ConsumeTicket(Index(), 1);
  }
  // Opened after the batch has closed, so score, pay and ticket are all booked before the result
  // appears.
  DungeonUi().OpenExitPopup(Index(), score, rewards, HasFloors(), Level());
}

Reward DungeonBattle::Earn(Enum_CurrencyType type, double amount) const {
  const Reward reward(type, amount);
  RewardManager::TryConsume(reward, false);

  const std::string source = Format("Dungeon_{0}", _dungeonType);
  if (type == Enum_CurrencyType::Gem) {
    // The gem report takes an int, so an amount beyond its range is clamped instead of overflowing
    // in the conversion. Other currencies are reported as a double.
    Analytics().HARD_CURRENCY_EARNED(Saturate<int>(amount), "Dungeon", source);
  } else {
    Analytics().SOFT_CURRENCY_EARNED(amount, Format("{0}", type), "-", "Dungeon", source);
  }
  return reward;
}

void DungeonBattle::ReportEnd(Ending ending) const {
  // The ending goes out as its number, so reordering the enum would change the meaning of reports.
  Analytics().DUNGEON_END(Format("{0}Dungeon", _dungeonType), Level(), static_cast<int>(ending), ReportedState());
}

}  // namespace raxen
