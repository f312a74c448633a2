#pragma once

#include "battle/battle_scene.h"
#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "battle/characters/fsm_ability.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/battle_hud_port.h"
#include "gamedata/save/guide_data.h"
#include "support/player_test.h"

namespace raxen {

/// Records "BossBar", "HideBossBar", "HideGauge", "Enter <text>", "Success", "Fail" and "StageClear".
class RecordedHud final : public BattleHudPort {
 public:
  std::vector<std::string> Take() { return std::exchange(_calls, {}); }

  std::vector<Reward> drops;

 private:
  void ShowBossHealthbar(MonsterObject&) override { _calls.push_back("BossBar"); }
  void HideBossHealthbar() override { _calls.push_back("HideBossBar"); }
  void HideStageBossGauge() override { _calls.push_back("HideGauge"); }
  void AddDropItemInfo(const Reward& reward) override { drops.push_back(reward); }
  void StageAlertEnter(const std::string& message) override { _calls.push_back("Enter " + message); }
  void StageAlertSuccess() override { _calls.push_back("Success"); }
  void StageAlertFail() override { _calls.push_back("Fail"); }
  void OpenStageClear() override { _calls.push_back("StageClear"); }

  std::vector<std::string> _calls;
};

/// The real battle scene over the small tables. The hero has 20 damage and 200 health. A monster of level 0 has 40
/// health and hits for 1, and one of level 1 cannot be killed and does no harm. Monster type 1 is ranged.
///
/// It is all in this header because the fixtures' library lies below the battle.
class BattleTest : public PlayerTest {
 protected:
  using StatType = Enum_StatType;

  static constexpr int kDummyLevel = 1;

  BattleTest() {
    tables.SpecMonster.resize(2);
    tables.SpecMonster[0].HP = 40;
    tables.SpecMonster[0].damage = 1;
    tables.SpecMonster[kDummyLevel].HP = 1e9;
    tables.SpecMonsterType.resize(42);
    for (SpecMonsterType& type : tables.SpecMonsterType) type.moveSpeed = type.attackRange = 3;
    tables.SpecMonsterType[1].attackRange = 8;
    for (SpecPromotion& rank : tables.SpecPromotion) {
      rank.raxenDamage = rank.raxenAttackSpeed = 2;
      rank.raxenDuration = 5;
    }
  }

  /// Loads a fresh player who has seen the intro, and starts his first stage.
  void StartGame() {
    LoadPlayer();
    PlayerDataManager::GuideData().IntroWatched = true;
    WireBattlePorts();
    World::Build([] { BuildBattleScene(); });
    RunFrames();
    hud.Take();
  }

  static BattleManager& Manager() { return BattleManager::Instance(); }
  static WaveBattle& Stage() { return *Manager().GetBattle<WaveBattle>(); }
  static PlayerObject& Hero() { return *Manager().PlayerObject(); }
  static CharacterList& Monsters() { return *Manager().GetMonsters(); }
  static bool HeroIs(Enum_PlayerStateType state) { return Hero().GetAbility<FSMAbility>()->CurrentStateEquals(state); }

  /// Sets one of the player's final stats, until they are computed anew.
  static void SetStat(StatType type, double value) {
    PlayerDataManager::PlayerDataContainer().Stat[type] = value;
    Hero().RefreshStat();
  }

  static void ClearField() {
    MonsterObjectFactory::Instance().HideAll();
    Monsters().clear();
  }

  /// A monster that stands `distance` ahead of the hero and stays there.
  static MonsterObject& Place(float distance, int level = kDummyLevel,
                              Enum_MonsterType type = Enum_MonsterType::StageMonster, int typeIndex = 0) {
    MonsterObject& monster = MonsterObjectFactory::Instance().Make(type, typeIndex, level);
    monster.SetPosition(Hero().Position() + Vec3(distance, 0));
    monster.Stat[StatType::MoveSpeed] = 0;
    Monsters().push_back(&monster);
    return monster;
  }

  static double DamageTaken(const CharacterObject& monster) {
    return monster.Stat[StatType::Health] - monster.CurrentHealth();
  }

  static bool Hit(CharacterObject& target, double damage, CharacterObject* from = nullptr) {
    return target.TryTakeHit(damage, Enum_DamageType::Normal, from);
  }

  /// Runs until `condition` holds, and returns whether it did within `seconds`.
  template <class Condition>
  bool RunUntil(double seconds, Condition condition) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) RunFrames();
    return condition();
  }

  RecordedHud& hud = Port<BattleHudPort>::Wire<RecordedHud>();
};

}  // namespace raxen
