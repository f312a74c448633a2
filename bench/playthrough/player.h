#pragma once

#include "diary.h"
#include "hands.h"

namespace raxen {

/// How much of the game a player takes up by himself.
enum class Habit {
  /// Makes his whole round of errands, and goes to the dungeons and the promotion trial on his own.
  Diligent,
  /// Does only what the guide shows him: the arrows, the guide's card, gold training and the first mastery. He goes
  /// to a dungeon or the trial only when an arrow leads him there.
  GuideFollower,
  /// A newcomer in a hurry: the arrows, the guide's card once a minute, the first two gold rows and the first mastery,
  /// and the boss whenever its button is there.
  Impatient,
};

/// A simple, sensible player for one sitting. He acts by touch alone, though he reads the saves rather than the screen
/// to make up his mind. He follows the guide first, runs his errands every so often, challenges bosses until one beats
/// him, spends his dungeon keys then, and comes back to the boss when he has grown or lost patience.
class Player {
 public:
  Player(Finger& finger, Diary& diary, Habit habit = Habit::Diligent)
      : _finger(finger), _hands(finger), _diary(diary), _habit(habit) {}

  /// Plays until that minute of the diary's play time, or until the game is finished.
  void PlayUntil(double minute);

 private:
  /// When a fight that was lost is worth another try.
  struct Rematch {
    double minute = 0;
    double damage = 0;

    bool IsDue(double now) const;
  };

  void TakeStep();
  void WatchIntro();
  /// Returns whether the arrow asked for a tap.
  bool FollowTutorial();
  void ClaimTask();
  void RunErrand();
  void TapGuideCard();

  bool WantsBoss() const;
  void ChallengeBoss();
  void WatchBossFight();

  bool WantsPromotion() const;
  void ChallengePromotion();

  /// The index of a dungeon to go to now, or -1.
  int ChooseDungeon() const;
  void VisitDungeon(int index);
  void Sweep(int index);
  void OpenDungeon(int index);

  /// Sits through a battle away from the stage, and leaves its result.
  void WatchBattle();

  double Now() const { return _diary.now.minute; }

  Finger& _finger;
  Hands _hands;
  Diary& _diary;
  Habit _habit;
  int _tutorialTaps = 0;
  int _errand = 0;
  double _nextErrands = 0;
  double _nextCardTap = 0;
  bool _hasLost = false;
  Rematch _boss, _promotion;
  std::array<Rematch, 4> _dungeons;
};

}  // namespace raxen
