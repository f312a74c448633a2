#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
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
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_query.h"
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

/// What stands in front of the fight during a lesson, by the beginning of its path, and the part of it that counts.
struct Layer {
  std::string_view name;
  std::string_view root;
};
constexpr Layer kInFront[] = {
    {"the balloon", "Tutorial/UI_Tutorial/Step/UI_TutorialBalloon"},
    {"the message toast", "Toasts/UI_Toast_Message/Panel"},
    {"the power toast", "Toasts/UI_Toast_PlayerPower/Panel"},
    {"the unlock banner", "Banners/UI_ContentUnlock/Panel"},
    {"the level-up banner", "Banners/UI_Toast_Levelup/Box"},
    {"the battle banner", "Banners/UI_Toast_StageAlert/Band"},
    {"the stage-clear banner", "Banners/UI_Toast_StageClear/Band"},
    {"the guide's card", "Hud/UI_Guide/Panel"},
    {"a dialog", "Dialogs/UI_Popup_OK/"},
    {"a reward", "Notices/UI_RewardPopup/"},
    {"a reward", "Notices/UI_Popup_OfflineReward/"},
};

/// The controls of the HUD, by the beginning of their paths: a balloon leaves them free, but for the one that holds the
/// arrow's target.
constexpr Layer kHudControls[] = {
    {"the hero's plate", "Hud/UI_UserLevel"},
    {"the stage's bar", "Hud/UI_StageBossGauge/"},
    {"the currencies", "Hud/Canvas_TopRight/"},
    {"the top menu", "Hud/UI_TopSubMenu/"},
    {"the health orb", "Hud/UI_HealthGauge/"},
    {"the skill bar", "Hud/UI_SkillBar/"},
    {"the Raxen gauge", "Hud/UI_RaxenGauge/"},
    {"the bottom menu", "Hud/UI_BottomMenu/"},
    {"the better-gear toast", "Hud/UI_Toast_Equipment/"},
};

/// The boxes of the HUD's controls that show, each around all that it shows, while no screen or dialog dims them.
std::vector<std::pair<std::string, Rect>> HudControlBoxes() {
  std::vector<std::pair<std::string, Rect>> boxes;
  if (PopupStack::Count() > 0) return boxes;
  for (const Layer& control : kHudControls) {
    std::optional<Rect> around;
    for (const VisibleWidget& widget : WidgetQuery::Visible()) {
      if (!widget.path.starts_with(control.root)) continue;
      const Rect& rect = widget.screenRect;
      around = around ? Rect{{std::min(around->min.x, rect.min.x), std::min(around->min.y, rect.min.y)},
                             {std::max(around->max.x, rect.max.x), std::max(around->max.y, rect.max.y)}}
                      : rect;
    }
    if (around) boxes.emplace_back(control.name, *around);
  }
  return boxes;
}

/// The boxes of what a lesson shows in front, and the target of its arrow, none of which may lie over another. The
/// fight's banners count only while no screen or dialog dims them, the HUD's card only while no screen hides it, and a
/// dialog by all that its window shows.
std::vector<std::pair<std::string, Rect>> FrontBoxes() {
  std::vector<std::pair<std::string, Rect>> boxes;
  bool isDimmed = PopupStack::Count() > 0;
  bool isScreenOpen = false;
  std::map<std::string_view, Rect> windows;
  for (const VisibleWidget& widget : WidgetQuery::Visible()) {
    isScreenOpen |= widget.path.starts_with("Screens/");
    for (const Layer& layer : kInFront) {
      if (layer.root.ends_with('/')) {
        if (!widget.path.starts_with(layer.root) || !widget.path.substr(layer.root.size()).starts_with("Window")) {
          continue;
        }
        const Rect& rect = widget.screenRect;
        const auto [window, isFirst] = windows.try_emplace(layer.root, rect);
        if (!isFirst) {
          window->second = {{std::min(window->second.min.x, rect.min.x), std::min(window->second.min.y, rect.min.y)},
                            {std::max(window->second.max.x, rect.max.x), std::max(window->second.max.y, rect.max.y)}};
        }
      } else if (widget.path == layer.root) {
        boxes.emplace_back(layer.name, widget.screenRect);
      }
    }
  }
  for (const auto& [root, window] : windows) {
    boxes.emplace_back(std::ranges::find(kInFront, root, &Layer::root)->name, window);
  }
  isDimmed |= !windows.empty();
  // What a dialog's scrim or a screen dims lies behind it, but the card stands beside a dialog.
  std::erase_if(boxes, [isDimmed, isScreenOpen](const auto& box) {
    const Layer& layer = *std::ranges::find(kInFront, box.first, &Layer::name);
    if (layer.root.starts_with("Hud/")) return isScreenOpen;
    return isDimmed && layer.root.starts_with("Banners/");
  });
  if (const RectTransform* target = UI_Tutorial::Instance().AskedTarget()) {
    boxes.emplace_back("the target", target->ScreenRect());
  }
  return boxes;
}

/// The lessons on a screen that leaves their arrow or balloon no free place at some shape: the gear screen's list and
/// side panel fill a 16:9 or 4:3 window, the arrow of a slot in the skill grid, of the last summon tab, of the Runes
/// tab, of the mastery's button or of the options' roll has words beside it on the side that its step points from, and
/// the dungeon list and the trial's popup over the hero screen leave no room for a balloon at 16:9.
constexpr Enum_GuideType kCrowded[] = {
    Guide_Equipment_Equip,       Guide_Equipment_LevelUp,       Guide_Equipment_Promotion,
    Guide_Equipment_GradeUp,     Guide_Equipment_Recommend_tab, Guide_Gacha_Gauntlet,
    Guide_Skill_Equip,           Guide_Dungeon_Goblin,          Guide_PromotionGrowth_BattleEnter,
    Guide_RuneGrowth_LevelUpAny, Guide_LevelGrowth_Damage,      Guide_PromotionGrowth_Dice,
};

/// The parts whose words and controls a lesson leaves readable, but for the target's own: the bar of the HUD that
/// holds the target, or the screen that holds it with those in front of it. Of a crowded lesson's screen, only the
/// dungeon's card that holds the target. None for a target elsewhere.
std::vector<const SceneObject*> PartsAround(const RectTransform& target, Enum_GuideType lesson) {
  const SceneObject* part = &target.Object();
  while (part->Parent() != nullptr && part->Parent()->Parent() != nullptr) part = part->Parent();
  const SceneObject* canvas = part->Parent();
  if (canvas == nullptr || part == &target.Object()) return {};
  if (canvas->Name() == "Hud") return {part};
  if (canvas->Name() != "Screens") return {};
  if (std::ranges::find(kCrowded, lesson) != std::end(kCrowded)) {
    for (const SceneObject* each = target.Object().Parent(); each != nullptr; each = each->Parent()) {
      if (each->Name() == "UI_DungeonPanel") return {each};
    }
    return {};
  }
  std::vector<const SceneObject*> parts;
  for (const SceneObject* each : canvas->Children()) {
    if (each->SiblingIndex() >= part->SiblingIndex()) parts.push_back(each);
  }
  return parts;
}

/// The words and controls that the player reads to follow the lesson, each by what it says or by where it is. A word
/// counts by the letters drawn, not by its box.
std::vector<std::pair<std::string, Rect>> ReadableAround(const RectTransform& target, Enum_GuideType lesson) {
  const auto parts = PartsAround(target, lesson);
  std::vector<std::pair<std::string, Rect>> marks;
  for (const VisibleWidget& widget : WidgetQuery::Visible()) {
    const SceneObject& object = widget.widget->Object();
    if (object.IsWithin(target.Object()) || target.Object().IsWithin(object)) continue;
    if (std::ranges::none_of(parts, [&object](const SceneObject* part) { return object.IsWithin(*part); })) continue;
    Rect box = widget.screenRect;
    if (const Text* words = object.GetComponent<Text>(); words != nullptr && !widget.text.empty()) {
      const Rect letters = words->LettersCanvasRect();
      box = box.Intersection({Canvas::ToScreen(letters.min), Canvas::ToScreen(letters.max)});
    } else if (!widget.interactable || object.GetComponent<Control>() == nullptr) {
      continue;  // A gauge, which tells by its words, or a list's area, which only scrolls.
    }
    marks.emplace_back(widget.text.empty() ? widget.path : fmt::format("\"{}\"", widget.text), box);
  }
  return marks;
}

/// A new player who knows nothing. He taps where the arrow points, claims, closes what is in his way and challenges the
/// boss. The tasks that have no tutorial are done for him, and he owns no more than the chain and his fights pay.
class Newcomer {
 public:
  Newcomer(int seed, bool isInterrupted, Vec2 size = Screen::kDefaultSize,
           SystemLanguage language = SystemLanguage::English)
      : _dice(seed), _isInterrupted(isInterrupted) {
    _options.seed = seed;
    _options.size = size;
    _options.language = language;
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
  /// What lay over what, and at which task.
  std::set<std::string> covered;
  /// Which controls of the HUD a balloon lay over, and at which task.
  std::set<std::string> overHud;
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
    LookAtTheLesson();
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

  /// Records every two things of a lesson that lie over one another, once for each task.
  void LookAtTheLesson() {
    LookAtWhatTheLessonCovers();
    const auto boxes = FrontBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (boxes[i].second.Intersection(boxes[j].second).IsEmpty()) continue;
        covered.insert(fmt::format("task {}: {} and {}", Guides().CurrentGuideIndex, boxes[i].first, boxes[j].first));
      }
    }
    const auto balloon = std::ranges::find(boxes, "the balloon", &std::pair<std::string, Rect>::first);
    if (balloon == boxes.end()) return;
    // The arrow stands on its target's middle, where the step waits for what it explains too.
    const Vec2 aimedAt = RectTransform::Of(*UI_Tutorial::Instance().TutorialArrow).ScreenRect().Center();
    for (const auto& [name, box] : HudControlBoxes()) {
      if (!box.Contains(aimedAt) && !box.Intersection(balloon->second).IsEmpty()) {
        overHud.insert(fmt::format("task {}: the balloon and {}", Guides().CurrentGuideIndex, name));
      }
    }
  }

  /// Records each word or control of the part that holds the target, but for the target's own, that the balloon, its
  /// skip button or the arrow's head lies on.
  void LookAtWhatTheLessonCovers() {
    const RectTransform* target = UI_Tutorial::Instance().ShownTarget();
    if (target == nullptr) return;
    constexpr Layer kParts[] = {{"the balloon", "Tutorial/UI_Tutorial/Step/UI_TutorialBalloon"},
                                {"the skip button", "Tutorial/UI_Tutorial/Step/UI_TutorialBalloon/Button"},
                                {"the arrow", "Tutorial/UI_Tutorial/Step/Arrow/Turn/Icon"}};
    const SpecGuideQuest* lesson = Guides().CurrentGuide();
    if (lesson == nullptr) return;
    const auto marks = ReadableAround(*target, lesson->type);
    for (const VisibleWidget& widget : WidgetQuery::Visible()) {
      const auto part = std::ranges::find(kParts, widget.path, &Layer::root);
      if (part == std::end(kParts)) continue;
      for (const auto& [mark, box] : marks) {
        if (widget.screenRect.Intersection(box).IsEmpty()) continue;
        covered.insert(fmt::format("task {}: {} and {}", Guides().CurrentGuideIndex, part->name, mark));
      }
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

struct Shape {
  Vec2 size;
  SystemLanguage language;
};

class Lessons : public testing::TestWithParam<Shape> {};

TEST_P(Lessons, NothingOfALessonLiesOverAnotherOrOverTheTarget) {
  Newcomer newcomer(1, false, GetParam().size, GetParam().language);
  const auto chain = SpecDataManager::Instance().GetSpecGuideQuest();
  const int end = std::ranges::find(chain.rbegin(), chain.rend(), true, &SpecGuideQuest::isForce)->fieldID + 1;
  ASSERT_TRUE(newcomer.PlayUntilTask(end)) << "stuck at task " << Newcomer::Guides().CurrentGuideIndex;
  EXPECT_THAT(newcomer.covered, testing::IsEmpty());
  EXPECT_THAT(newcomer.overHud, testing::IsEmpty());
  Screen::SetSize(Screen::kDefaultSize);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Lessons,
    testing::Values(Shape{{1920, 1080}, SystemLanguage::English}, Shape{{1920, 1080}, SystemLanguage::Korean},
                    Shape{{1440, 1080}, SystemLanguage::English}, Shape{{1440, 1080}, SystemLanguage::Korean},
                    Shape{{2520, 1080}, SystemLanguage::English}, Shape{{2520, 1080}, SystemLanguage::Korean}),
    [](const auto& info) {
      const Shape& shape = info.param;
      return fmt::format("{}x{}{}", shape.size.x, shape.size.y, shape.language == SystemLanguage::Korean ? "_kr" : "");
    });

class LongTutorial : public testing::TestWithParam<int> {};

TEST_P(LongTutorial, TheArrowLeadsThroughEveryForcedTask) { ExpectLedThroughEveryForcedTask(GetParam(), false); }
TEST_P(LongTutorial, NoInterruptionTrapsThePlayer) { ExpectLedThroughEveryForcedTask(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongTutorial, testing::Values(1, 2, 3));

}  // namespace
}  // namespace raxen
