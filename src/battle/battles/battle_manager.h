#pragma once

#include <vector>

#include "battle/battles/battle.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

enum class Enum_BattleState : int {
  ready = 0,  ///< Nothing runs: between battles, during an entry, after a clear or a fail.
  start = 1,
};

/// The one place where a battle is switched, started, paused, cleared, failed or given up. It also chooses the first
/// battle, and opens the sleep screen when the game is left alone.
///
/// A battle ends once: after its clear or fail, nothing starts, clears or fails it again.
class BattleManager : public SingletonBehaviour<BattleManager> {
 public:
  Enum_BattleType CurrentBattleType() const { return _currentBattleType; }

  /// Null before the first battle.
  Battle* CurrentBattle() const;

  class PlayerObject* PlayerObject() const {
    return _playerObject;
  }
  void SetPlayerObject(class PlayerObject& playerObject) { _playerObject = &playerObject; }

  /// Rises with every switch, so that delayed work can tell that its battle is gone.
  int BattleID() const { return _battleID; }
  Enum_BattleState BattleState() const { return _battleState; }
  bool IsBattleRunning() const { return _battleState == Enum_BattleState::start; }

  /// Whether the current battle was cleared or failed.
  bool IsBattleDecided() const { return _isBattleDecided; }

  /// Seconds for which the game has been left alone.
  float BattleTime() const { return _battleTime; }

  template <class T>
  T* GetBattle() {
    if (!_battleCached) CacheBattles();
    for (Battle* battle : _battles) {
      if (T* found = dynamic_cast<T*>(battle)) return found;
    }
    return nullptr;
  }

  void CacheBattles();

  /// The current battle's own list; null before the first battle.
  CharacterList* GetMonsters() const;

  /// Ends the current battle, resets the hero and the presentation, and begins another. Every switch has its blackout.
  /// `blackoutExist` marks a battle that the player starts (a stage chosen, a dungeon entered, a promotion challenged,
  /// the intro's end): every open screen closes first.
  void BattleInitialize(Enum_BattleType battleType, int level, bool blackoutExist);

  void StartBattle();
  void PauseBattle();
  void ResumeBattle();
  void FailBattle();
  void ClearBattle();
  void FinishBattle();
  void MoveToStageBattle();
  void GiveUpBattle();
  void PlayerDeath();
  virtual void TimeOver();

  void ToggleAutoBossChallenge(bool isOn) { IsAutoBossChallenge = isOn; }

  /// Plays the music of the current kind of battle.
  void PlayBackground() const;

  bool IsAutoBossChallenge = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void StartFirstBattle();
  void SwitchBattle(Enum_BattleType battleType, int level);
  Battle* FindBattle(Enum_BattleType battleType) const;

  /// The current battle, unless there is none or it is over.
  Battle* UndecidedBattle() const;

  void RestPlayer();

  Enum_BattleType _currentBattleType = Enum_BattleType::None;
  std::vector<Battle*> _battles;
  bool _battleCached = false;
  class PlayerObject* _playerObject = nullptr;
  int _battleID = 0;
  Enum_BattleState _battleState = Enum_BattleState::ready;
  bool _isBattleDecided = false;
  float _battleTime = 0;
};

/// Whether the active scene is a developer's tool, which drives the fight itself.
bool IsToolScene();

}  // namespace raxen
