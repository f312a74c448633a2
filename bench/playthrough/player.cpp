/*
 * Plays one sitting as a loop of small steps. Each step looks at the battle, the open screens and
 * the saves, does the first thing that applies, and returns, so the next step decides afresh.
 * Errands, the boss, the promotion and the dungeons are held back by times and damage marks kept
 * in the player, and the outcome of one fight moves the marks of the others. Results go into the
 * diary, which also supplies the play time that every decision is measured against.
 */
#include "player.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/player_object.h"
#include "battle/ports/guide_port.h"
#include "engine/core/numeric.h"
#include "errands.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/popup_stack.h"

namespace raxen {
namespace {

using Saved = PlayerDataManager;

// Counted since the last claimed task, not since the tutorial began.
constexpr int kMostTutorialTaps = 100;
constexpr double kLongestBattle = 300;
/// The first boss is left alone until the guide points at it.
constexpr auto kBossLesson = Enum_GuideType::Guide_Battle_BossChallenge;

using Errand = void (*)(Hands&);
// One errand is run per step, in this order, so a tutorial or a claimable task can come between
// two of them.
constexpr std::array<Errand, 8> kErrands = {SwitchSleepOff, ClaimQuests, Summon,      TendEquipment,
                                            TendSkills,     Grow,        RollOptions, WearNewestCostume};
/// The sleep screen is no lesson of the guide, but a newcomer who met it would turn it off as well.
constexpr std::array<Errand, 2> kShownErrands = {SwitchSleepOff, GrowAsShown};
constexpr std::array<Errand, 2> kHurriedErrands = {SwitchSleepOff, GrowInAHurry};
/// How often the impatient newcomer taps the guide's card, in minutes.
constexpr double kCardTapInterval = 1;

BattleManager& Manager() { return BattleManager::Instance(); }
// Dereferenced unchecked, so call it only while the stage battle is the current one.
WaveBattle& Stage() { return *Manager().GetBattle<WaveBattle>(); }
bool IsOnStage() { return Manager().CurrentBattleType() == Enum_BattleType::Stage; }
int BestStage() { return Saved::StageData().HighestStageLevel; }
bool IsBossLeft() { return BestStage() < CountOf(SpecDataManager::Instance().GetSpecStage()); }
double Damage() { return Saved::PlayerDataContainer().Stat[Enum_StatType::Damage]; }

double Keys(int dungeon) { return Saved::CurrencyData().GetAmount(Saved::DungeonData().GetCurrencyType(dungeon)); }

/// How much he has ever had of what a dungeon is known for.
double Takings(const Diary& diary, int dungeon) {
  const Reward pay = Saved::DungeonData().GetDungeonRewardList(Saved::DungeonData().GetDungeonType(dungeon)).front();
  // A dungeon known for something other than a currency counts as 0, so its visits add nothing to
  // the diary's takings.
  return pay.EnumRewardType == Enum_RewardType::Currency ? diary.earned.at(pay.Index) : 0;
}

}  // namespace

// Either condition is enough. A default Rematch has both marks at 0 and is therefore due at once,
// which is why assigning {} lifts a wait.
bool Player::Rematch::IsDue(double now) const { return now >= minute || Damage() >= damage; }

void Player::PlayUntil(double minute) {
  // The limit is tested between steps only, so a long battle may run past it.
  while (Now() < minute && !_diary.IsOver()) {
    try {
      TakeStep();
    } catch (const TutorialCutsIn&) {
      // The interrupted step is dropped where it stood, and later steps choose again from the
      // state of the game.
      FollowTutorial();
    } catch (const std::runtime_error& mishap) {
      // A mishap is noted and play goes on; CheckPace later counts any entry as a missed target.
      _diary.mishaps.push_back(fmt::format("day {}, minute {:.1f}, task {}: {}", _diary.now.day, Now(),
                                           Saved::GuideData().CurrentGuideIndex, mishap.what()));
    }
  }
}

// The order of the tests is the order of priority. Those that read Stage() must stay below the
// IsOnStage test.
void Player::TakeStep() {
  if (Manager().CurrentBattleType() == Enum_BattleType::Intro) return WatchIntro();
  if (!IsOnStage()) return WatchBattle();
  if (Stage().IsBossChallenge()) return WatchBossFight();
  if (!Manager().IsBattleRunning()) return _finger.Wait(0.5);
  if (Finger::Find("UI_Popup_OfflineReward")) return _hands.Tap({"UI_Popup_OfflineReward", "Close"});
  // Must come before screens are closed, or he would shut the very screen the arrow points into.
  if (FollowTutorial()) return;
  if (PopupStack::Count() > 0) return _hands.CloseScreens();
  if (Saved::GuideData().IsEnableClear()) return ClaimTask();
  if (_habit == Habit::Impatient && Now() >= _nextCardTap) return TapGuideCard();
  // This stays true until the last errand of a round sets the next time, so a round is finished
  // before he picks a fight himself.
  if (Now() >= _nextErrands) return RunErrand();
  if (WantsPromotion()) return ChallengePromotion();
  if (const int dungeon = ChooseDungeon(); dungeon >= 0) return VisitDungeon(dungeon);
  if (WantsBoss()) return ChallengeBoss();
  _finger.Wait(1);
}

void Player::WatchIntro() {
  if (!_finger.TapArrowTarget()) _finger.Tap(Screen::Size() * 0.5f);
  _finger.Wait(1.5);
}

bool Player::FollowTutorial() {
  if (!BattleGuide().IsGuideProgressing()) return false;
  // The arrow takes a moment to fade in, and longer while a screen opens.
  const double patience = PopupStack::Count() > 0 ? 2 : 0.5;
  // The condition does the tapping itself. When no arrow turns up in time the answer is false even
  // though the guide is in progress, and the step goes on to other things.
  if (!_finger.WaitUntil([this] { return _finger.TapArrowTarget(); }, patience, 3)) return false;
  _finger.Wait(0.6);
  if (++_tutorialTaps % kMostTutorialTaps == 0) throw std::runtime_error("the tutorial leads nowhere");
  return true;
}

void Player::ClaimTask() {
  _tutorialTaps = 0;
  _hands.Tap({"UI_Guide", "OnClickClaim"});
  _finger.Wait(1);
}

void Player::TapGuideCard() {
  // Set before the tap, so a tap that fails is not repeated until the interval has passed.
  _nextCardTap = Now() + kCardTapInterval;
  // The card leaves the stage with the boss; whatever it opens, the next steps follow its arrow and close it.
  if (Finger::Find("UI_Guide")) _hands.Tap({"UI_Guide", "OnClickLink"});
}

// The pause after a round is a thirtieth of the play time within its bounds: 1.5 minutes at minute
// 45, and the full 3 from minute 90.
void Player::RunErrand() {
  const auto errands = _habit == Habit::Diligent        ? std::span<const Errand>(kErrands)
                       : _habit == Habit::GuideFollower ? std::span<const Errand>(kShownErrands)
                                                        : std::span<const Errand>(kHurriedErrands);
  const Errand errand = errands[_errand];
  // Moved on before the errand runs, so one that throws is passed over and cannot block those
  // behind it.
  _errand = (_errand + 1) % CountOf(errands);
  errand(_hands);
  // He makes his round every quarter of a minute at first, and every three minutes once he knows the game.
  if (_errand == 0) _nextErrands = Now() + std::clamp(Now() / 30, 0.25, 3.0);
}

// The impatient newcomer skips both the guide's lesson and the wait after a defeat; the others
// need both behind them.
bool Player::WantsBoss() const {
  if (_habit == Habit::Impatient) return IsBossLeft() && !Stage().IsBossTime() && Finger::Find("_bossChallengeButton");
  return IsBossLeft() && Saved::GuideData().IsClear(kBossLesson) && !Stage().IsBossTime() && _boss.IsDue(Now());
}

void Player::ChallengeBoss() {
  // The button goes when the mini-boss comes, which may be now.
  if (const auto button = Finger::Find("_bossChallengeButton")) _finger.Tap(button->screenRect.Center());
  _finger.Wait(0.25);
}

void Player::WatchBossFight() {
  BossFight fight{.day = _diary.now.day, .stage = Stage().Level() + 1, .bossHealthLeft = 1, .heroHealthLeft = 1};
  const int battle = Manager().BattleID();
  // Each call also samples the fight, so the last sample before the end is what gets recorded. The
  // battle's ID is compared first, so that a following battle cannot overwrite the figures.
  const auto isOver = [&] {
    if (Manager().BattleID() != battle) return true;
    const CharacterList& monsters = Stage().MonsterObjects();
    if (!monsters.empty()) {
      fight.bossHealthLeft = std::max(0.0, static_cast<const MonsterObject*>(monsters.front())->GetHealthRate());
    }
    fight.heroHealthLeft = std::max(0.0, Manager().PlayerObject()->CurrentHealth());
    fight.seconds = Stage().CurrentBattleLimitTime() - Stage().CurrentBattleRemainTime();
    return Manager().IsBattleDecided();
  };
  if (!_finger.WaitUntil(isOver, kLongestBattle)) throw std::runtime_error("a boss fight does not end");
  fight.minute = Now();
  // The save decides who won: a fight begun at level 9 is recorded as stage 10, and is won if the
  // best stage is now at least 10.
  fight.isWon = BestStage() >= fight.stage;
  fight.power = Saved::PlayerDataContainer().GetPlayerPower();
  fight.damage = Damage();
  fight.health = Saved::PlayerDataContainer().Stat[Enum_StatType::Health];
  fight.task = Saved::GuideData().CurrentGuideIndex;
  _diary.fights.push_back(fight);
  // Without this wait the next step could still find the same boss challenge and record it twice.
  _finger.WaitUntil([&] { return Manager().BattleID() != battle; }, kLongestBattle);

  // Never reset within a sitting. ChooseDungeon keeps the keys back until it is set or no boss is
  // left.
  _hasLost |= !fight.isWon;
  // The impatient newcomer spends what he has between any two fights.
  if (_habit == Habit::Impatient) _nextErrands = std::min(_nextErrands, Now());
  if (fight.isWon) {
    _boss = {};
    return;
  }
  // The nearer he came, the sooner he is back.
  const double left = fight.bossHealthLeft;
  // At minute 40 with a fifth of the boss's health left, this is 4 * min(0.3 + 0.8, 1.2) = 4.4
  // minutes. The damage mark is then Damage() / 0.8, so growing by a quarter brings him back
  // sooner.
  const double patience = std::clamp(Now() / 10, 1.0, 10.0) * std::min(0.3 + 4 * left, 1.2);
  _boss = {.minute = Now() + patience, .damage = Damage() / std::clamp(1 - left, 0.25, 0.95)};
  // The minimum only ever brings the round forward, so he spends what he has before the rematch.
  _nextErrands = std::min(_nextErrands, Now());
}

bool Player::WantsPromotion() const {
  return _habit == Habit::Diligent && Saved::PromotionData().IsEnableChallenge() && _promotion.IsDue(Now());
}

void Player::ChallengePromotion() {
  const int rank = Saved::PromotionData().CurrentPromotionLevel();
  // Marked before the trial, so a failed tap also has to wait ten minutes or for a fifth more
  // damage.
  _promotion = {.minute = Now() + 10, .damage = Damage() * 1.2};
  _hands.Tap({"UI_BottomMenu", "OnClickCharacterButton"});
  _hands.Tap({"UI_Player", "SelectPopup", 2});
  _hands.Tap({"UI_Player", "_btnPromotion"});
  _hands.Tap({"UI_Player", "OnClickChallenge"});
  WatchBattle();
  // A new rank lifts the wait for the boss.
  if (Saved::PromotionData().CurrentPromotionLevel() > rank) _boss = {};
}

int Player::ChooseDungeon() const {
  // Keys pay by the score, so he keeps them until he has got as far as he can.
  if (_habit != Habit::Diligent || (!_hasLost && IsBossLeft())) return -1;
  const DungeonData& dungeons = Saved::DungeonData();
  // The lowest index that is open, has keys and is due wins.
  for (int index = 0; index < dungeons.GetDungeonCount(); ++index) {
    const bool isOpen = ContentUnlockManager::Instance().IsUnlock(dungeons.GetDungeonType(index), true);
    if (isOpen && Keys(index) > 0 && _dungeons.at(index).IsDue(Now())) return index;
  }
  return -1;
}

void Player::VisitDungeon(int index) {
  const DungeonData& dungeons = Saved::DungeonData();
  const double takings = Takings(_diary, index);
  const double keys = Keys(index);
  const double best = dungeons.GetHighestScore(index);
  // Assumes that the visit fails. The wait is lifted below if a key was spent, so he returns until
  // the keys run out or stop being used.
  _dungeons.at(index) = {.minute = Now() + 5, .damage = Damage() * 1.2};

  // He fights for a better score, floor after floor where there are floors, and sweeps with the keys that are left.
  const bool isTopped = dungeons.HasFloors(index) && best > dungeons.GetLastFloor(index);
  if (!isTopped) {
    OpenDungeon(index);
    _hands.Tap({"UI_Dungeon_EnterPopup", "OnClickEnterButton"});
    WatchBattle();
  }
  // After a new floor he saves the remaining keys for the next one. A dungeon without floors never
  // counts as climbed, so it is swept whenever the game allows.
  const bool hasClimbed = dungeons.HasFloors(index) && dungeons.GetHighestScore(index) > best;
  if (!hasClimbed && dungeons.IsEnableToSweep(index, 1)) Sweep(index);

  if (Keys(index) < keys) _dungeons.at(index) = {};
  _diary.dungeonTakings.at(index) += Takings(_diary, index) - takings;
  // With the keys gone, the next round comes within half a minute, to spend the takings.
  if (Keys(index) == 0) _nextErrands = std::min(_nextErrands, Now() + 0.5);
}

void Player::Sweep(int index) {
  OpenDungeon(index);
  // Both pop-ups have a button of this name, so each tap must say which screen it means.
  _hands.Tap({"UI_Dungeon_EnterPopup", "_btnSweep"});
  _hands.Tap({"UI_Dungeon_SweepPopup", "OnClickMaxButton"});
  _hands.Tap({"UI_Dungeon_SweepPopup", "_btnSweep"});
  _hands.CloseScreens();
}

void Player::OpenDungeon(int index) {
  _hands.CloseScreens();
  _hands.Tap({"UI_BottomMenu", "OnClickDungeonButton"});
  _hands.Tap({"UI_Dungeon", "_btnEnter", index});
}

void Player::WatchBattle() {
  // Any battle that is neither the stage nor the promotion counts as a dungeon, including one the
  // guide led him into.
  _diary.Reach(_diary.firstDungeon, Manager().CurrentBattleType() != Enum_BattleType::Promotion && !IsOnStage());
  // A battle may end by returning to the stage or by stopping at a result screen, which is closed
  // below.
  const auto isOver = [] { return IsOnStage() || (Manager().IsBattleDecided() && PopupStack::Count() > 0); };
  if (!_finger.WaitUntil(isOver, kLongestBattle, 15)) throw std::runtime_error("a battle does not end");
  _finger.Wait(2);
  _hands.CloseScreens();
  _finger.Wait(1);
}

}  // namespace raxen
