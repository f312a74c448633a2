#pragma once

#include <vector>

#include "battle/battles/battle.h"
#include "battle/characters/monster_event.h"
#include "framework/game_event_manager.h"
#include "gamedata/save/reward.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// What the four dungeons share: the clock, the title, the reports, and the end of a run, which records its score, pays
/// it, spends its ticket and shows its result.
///
/// A dungeon either has floors, which must be cleared in time and otherwise pay nothing, or is a race for a score,
/// which pays however it ends. A run that is given up pays nothing and costs nothing.
class DungeonBattle : public Battle, public GameEventListener<MonsterEvent> {
 public:
  std::string GetBattleTitle() const override;

  void OnGiveUp() override { ReportEnd(Ending::GivenUp); }
  void OnPlayerDeath() override { ReportEnd(Ending::HeroDied); }
  void OnTimeOver() override { ReportEnd(HasFloors() ? Ending::TimeOver : Ending::Cleared); }

  void OnGameEvent(MonsterEvent e) override;

 protected:
  DungeonBattle(Enum_DungeonType dungeonType, Enum_BattleType battleType, float monsterSpawnOffsetX);

  /// Sets the scene and the first monsters, and starts the battle or its intro. The clock is set already.
  virtual void BeginRun() = 0;

  /// A hit or a death in this run, before it is decided.
  virtual void OnMonsterEvent(MonsterEvent /*e*/) {}

  /// How far the run got, for its report.
  virtual int ReportedState() const = 0;

  /// Grants what the run has earned, and returns it for the result popup.
  virtual std::vector<Reward> GrantRewards() = 0;

  /// Grants an amount of a currency and reports it as earned here.
  Reward Earn(Enum_CurrencyType type, double amount) const;

  /// Puts a new monster on the field.
  void Enlist(MonsterObject& monster, Vec3 position);

  void OnBattleFail() override;

 private:
  /// The numbers are those of the report.
  enum class Ending : int { Cleared = 0, TimeOver = 1, HeroDied = 2, GivenUp = 3 };

  void OnCreate() override;
  void OnBattleInit() override;
  void OnBattleStart() override {}
  void OnBattleClear() override;

  int Index() const { return static_cast<int>(_dungeonType); }
  bool HasFloors() const;
  void ReportEnd(Ending ending) const;
  void Settle();

  Enum_DungeonType _dungeonType;
};

}  // namespace raxen
