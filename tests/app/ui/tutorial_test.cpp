#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <set>

#include "app/game.h"
#include "app/scenes.h"
#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "battle/characters/player_object.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/scene/scenes.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/ui_tutorial.h"

namespace raxen {
namespace {

using enum Enum_GuideType;
using Player = PlayerDataManager;

/// A new player who knows nothing. He taps where the arrow points, claims, closes what is in his way and challenges the
/// boss. The tasks that have no tutorial are done for him, and he owns no more than the chain and his fights pay.
class Newcomer {
 public:
  Newcomer(int seed, bool isInterrupted) : _dice(seed), _isInterrupted(isInterrupted) {
    _options.seed = seed;
    Launch();
  }

  /// Plays until that many tasks are claimed. False if one of them holds him for ten minutes.
  bool PlayUntilTask(int end) {
    while (Guides().CurrentGuideIndex < end) {
      const int task = Guides().CurrentGuideIndex;
      _interruptionsLeft = _isInterrupted ? kInterruptionsPerTask : 0;
      for (int turn = 0; Guides().CurrentGuideIndex == task; ++turn) {
        if (turn * kSecondsPerTurn > kPatience) return false;
        TakeTurn();
        _finger->Wait(kSecondsPerTurn);
      }
    }
    return true;
  }

  static GuideData& Guides() { return Player::GuideData(); }

  /// The tasks for which he tapped at the arrow's bidding.
  std::set<int> led;
  std::vector<std::string> errors;

 private:
  static constexpr double kSecondsPerTurn = 0.4;
  static constexpr int kInterruptionsPerTask = 3;
  static constexpr int kStagesFought = 3;
  /// Seconds on one task before he is held to be stuck. Training nothing but gold growth, he needs about ten tries at
  /// the second stage's boss, who is thrown back by every rage.
  static constexpr double kPatience = 900;
  static constexpr int kKillsBeforeBoss = 25;

  void Launch() {
    if (_game) _game->GetEngine().Shutdown();
    _game.reset();
    _game.emplace(_clock,
                  GameSetup{_options.dataFolder, _options.seed, [this] { Playtest::Prepare(_options, errors); }});
    _finger.emplace(_game->GetEngine(), _clock);
    _game->Start();
    _finger->WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10);
    _finger->RunFrames(1);
  }

  void TakeTurn() {
    if (UI_Tutorial::Instance().AskedTarget() != nullptr) {
      if (_interruptionsLeft > 0 && _dice() % 2 == 0) return Interrupt();
      led.insert(Guides().CurrentGuideIndex);
      _finger->TapArrowTarget();
    } else if (TryTap("UI_RewardPopup/_btnOKButton") || TryTap("UI_Popup_OfflineReward/_btnClose") ||
               TryTap("UI_Dungeon_ExitPopup/OnClickExitButton")) {
      return;
    } else if (PopupStack::Count() > 0) {
      _finger->Press(Key::Escape);
    } else if (!Guides().IntroWatched) {
      _finger->Tap(Screen::Size() / 2);
    } else if (!TryTap("OnClickClaim") && Finger::Find("UI_Guide")) {
      DoUnguided(*Guides().CurrentGuide());
    }
  }

  bool TryTap(std::string_view query) {
    const auto widget = Finger::Find(query);
    const auto point = widget ? WidgetQuery::TouchPoint(*widget) : std::nullopt;
    if (point) _finger->Tap(*point);
    return point.has_value();
  }

  void DoUnguided(const SpecGuideQuest& task) {
    if (task.type == Guide_StageClear && task.requireProgress <= kStagesFought) {
      Train(Enum_UpgradeStat::attackLevel);
      Train(Enum_UpgradeStat::healthLevel);
      const int kills = BattleManager::Instance().GetBattle<WaveBattle>()->MonsterkillCount;
      if (kills >= kKillsBeforeBoss) TryTap("_bossChallengeButton");
      return;
    }
    // The tutorial of a later stage clear only waits at the boss, so that task is done for him like the unguided ones.
    const bool isLed = task.isForce && task.type != Guide_StageClear;
    if (isLed || Guides().IsEnableClear()) return;

    DebugOptions& debug = DebugOptions::Current();
    switch (task.type) {
      case Guide_GoldGrowth_Damage:
        return void(Player::GoldGrowthData().TryLevelUp(Enum_UpgradeStat::attackLevel));
      case Guide_GoldGrowth_Health:
        return void(Player::GoldGrowthData().TryLevelUp(Enum_UpgradeStat::healthLevel));
      case Guide_LevelGrowth_Damage:
        return void(Player::StatGrowthData().TryMaxLevelUp(0));
      case Guide_Gacha_Weapon:
        return SummonMany(Enum_GachaType::WeaponGacha);
      case Guide_Gacha_Skill:
        return SummonMany(Enum_GachaType::SkillGacha);
      case Guide_PromotionGrowth_Promotion:
        debug.Promotion();
        return RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
      case Guide_StageClear:
        debug.Stage = task.requireProgress;
        return debug.MoveStage();
      default:
        return Guides().ProgressGuide(task.type, task.requireProgress);
    }
  }

  /// As the balloon at the boss advises.
  static void Train(Enum_UpgradeStat stat) {
    GoldGrowthData& growth = Player::GoldGrowthData();
    if (Player::CurrencyData().TryConsume(Enum_CurrencyType::Gold, growth.GetPrice(stat))) growth.TryLevelUp(stat);
  }

  static void SummonMany(Enum_GachaType type) {
    const SpecGachaType& offer = SpecDataManager::Instance().GetSpecGachaType().at(static_cast<int>(type));
    GachaManager::Instance().TryGacha(type, Enum_CurrencyType::Gem, offer.bigGachaPrice, offer.bigGachaAmount);
  }

  void Interrupt() {
    --_interruptionsLeft;
    // Each in its turn, so that every run meets them all.
    const bool isPastIntro = Guides().IntroWatched;
    switch (_interruptions++ % 8) {
      case 0:
        return _finger->Press(Key::Escape);
      case 1:
        return UI_Popup_OK::Instance().Open("", "");
      case 2:
        return StayAway();
      case 3:
        return Launch();
      case 4:
        return void(TryTap("SkipTutorial") && TryTap("UI_Popup_OK/OnClickCancel"));
      case 5:
        if (isPastIntro) BattleManager::Instance().PlayerObject()->Death();
        return;
      case 6:
        if (isPastIntro) BattleManager::Instance().GetBattle<WaveBattle>()->TryBossChallenge();
        return;
      default:
        return RunOutOfEverything();
    }
  }

  /// Long enough for the popup of the offline reward.
  void StayAway() {
    _game->GetEngine().SetPaused(true);
    _clock.Advance(1200);
    _game->GetEngine().SetPaused(false);
  }

  /// With nothing to pay with, the arrow must soon ask for nothing, or the task be done.
  void RunOutOfEverything() {
    std::vector<std::pair<Enum_CurrencyType, double>> purse;
    for (int index = 0; index < static_cast<int>(Enum_CurrencyType::Count); ++index) {
      const auto type = static_cast<Enum_CurrencyType>(index);
      purse.emplace_back(type, Player::CurrencyData().GetAmount(type));
      Player::CurrencyData().Add(type, -purse.back().second);
    }
    int taps = 0;
    for (_finger->Wait(kSecondsPerTurn); taps < 10 && _finger->TapArrowTarget(); ++taps) {
      led.insert(Guides().CurrentGuideIndex);
      _finger->Wait(kSecondsPerTurn);
    }
    EXPECT_LT(taps, 10) << "held by task " << Guides().CurrentGuideIndex;
    EXPECT_FALSE(Finger::Find("UI_Popup_OK") && !Guides().IsEnableClear()) << "led to what he cannot pay for";
    for (const auto& [type, amount] : purse) Player::CurrencyData().Add(type, amount);
  }

  PlaytestOptions _options;
  VirtualClock _clock;
  std::optional<Game> _game;
  std::optional<Finger> _finger;
  std::mt19937 _dice;
  bool _isInterrupted;
  int _interruptions = 0;
  int _interruptionsLeft = 0;
};

void ExpectLedThroughEveryForcedTask(int seed, bool isInterrupted) {
  Newcomer newcomer(seed, isInterrupted);
  const auto chain = SpecDataManager::Instance().GetSpecGuideQuest();
  const int end = std::ranges::find(chain.rbegin(), chain.rend(), true, &SpecGuideQuest::isForce)->fieldID + 1;
  ASSERT_TRUE(newcomer.PlayUntilTask(end)) << "stuck at task " << Newcomer::Guides().CurrentGuideIndex;
  EXPECT_THAT(newcomer.errors, testing::IsEmpty());
  if (isInterrupted) return;  // An interruption can do a task for him.

  for (const SpecGuideQuest& task : chain) {
    EXPECT_EQ(newcomer.led.contains(task.fieldID), task.isForce && task.type != Guide_StageClear) << task.fieldID;
  }
}

class LongTutorial : public testing::TestWithParam<int> {};

TEST_P(LongTutorial, TheArrowLeadsThroughEveryForcedTask) { ExpectLedThroughEveryForcedTask(GetParam(), false); }
TEST_P(LongTutorial, NoInterruptionTrapsThePlayer) { ExpectLedThroughEveryForcedTask(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongTutorial, testing::Values(1, 2, 3));

}  // namespace
}  // namespace raxen
