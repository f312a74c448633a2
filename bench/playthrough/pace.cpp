#include "pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/numeric.h"

namespace raxen {
namespace {

using Moment = Diary::Moment;

constexpr int kEarliestLastDay = 20;
constexpr int kLatestLastDay = 45;

/// A stretch is a walk-over when more bosses in a row than these fall at the first try, or in a fifth of their time.
constexpr int kMostFirstTries = 15;
constexpr int kMostQuickWins = 3;
constexpr double kQuickWinSeconds = 6;

/// A newcomer who loses to the same wall more often than this in his first half hour is left stuck.
constexpr int kMostDefeatsInOpening = 3;
/// Nor may one boss hold a newcomer longer than this, in minutes, however often he tries.
constexpr double kLongestHoldInOpening = 5;

/// What "worth using" is taken to mean. A week is long enough for all of it to have come into play.
constexpr int kDaysToJudgeWorth = 7;
constexpr double kLeastShareSpent = 0.7;
constexpr double kLeastDungeonShare = 0.1;
constexpr double kLeastGrowthBonus = 0.25;

/// By Enum_CurrencyType, up to the last that the game hands out.
constexpr std::string_view kCurrencies[] = {"gems",           "gold",           "dice",         "promotion stones",
                                            "mastery points", "enchant stones", "forge stones", "vault keys",
                                            "cave keys",      "lair keys",      "tower keys"};

/// The dungeons that pay a currency, in the order of their table. The tower is the source of the runes.
constexpr std::pair<std::string_view, Enum_CurrencyType> kDungeonPay[] = {{"vault", Enum_CurrencyType::Gold},
                                                                          {"cave", Enum_CurrencyType::EnchantStone},
                                                                          {"lair", Enum_CurrencyType::PromotionStone}};

/// Prints one line for each target, and remembers whether any was missed.
class Checklist {
 public:
  explicit Checklist(const Diary& diary) : _diary(diary) {}

  bool IsMet() const { return _isMet; }

  void Check(std::string_view target, bool holds, std::string_view found) {
    _isMet &= holds;
    Print(holds ? "ok" : "MISSED", target, found);
  }

  void LeaveOpen(std::string_view target) { Print("open", target, "not yet"); }

  /// A figure that is shown and not judged.
  void Note(std::string_view target, std::string_view found) { Print("-", target, found); }

  /// Counted from the end of the intro.
  void WithinMinutes(std::string_view what, const std::optional<Moment>& moment, double limit) {
    const std::string target = fmt::format("{} within {} minutes", what, limit);
    const double minutes = moment.value_or(_diary.now).minute - _diary.introOver.value_or(Moment()).minute;
    if (!moment && minutes <= limit) return LeaveOpen(target);
    Check(target, minutes <= limit, moment ? fmt::format("{:.1f}", minutes) : "not reached");
  }

  void OnDays(std::string_view what, const std::optional<Moment>& moment, int first, int last) {
    const std::string target = fmt::format("{} on day {} to {}", what, first, last);
    if (!moment && _diary.now.day < last) return LeaveOpen(target);
    if (!moment) return Check(target, false, "not reached");
    Check(target, moment->day >= first && moment->day <= last,
          fmt::format("day {}, minute {:.0f}", moment->day, moment->minute));
  }

 private:
  static void Print(std::string_view verdict, std::string_view target, std::string_view found) {
    fmt::print("{:<7}{:<62}{}\n", verdict, target, found);
  }

  const Diary& _diary;
  bool _isMet = true;
};

void CheckDays(const Diary& diary, Checklist& list) {
  std::vector<int> gains;
  int best = 0;
  for (const int stage : diary.bestStageByDay) gains.push_back(stage - std::exchange(best, stage));
  list.Check("a new best stage every day", std::ranges::count(gains, 0) == 0, fmt::to_string(fmt::join(gains, " ")));
}

/// The most fights in a row that were won, and within that time.
int LongestStreak(const std::vector<BossFight>& fights, double seconds) {
  int longest = 0;
  int streak = 0;
  for (const BossFight& fight : fights) {
    streak = fight.isWon && fight.seconds <= seconds ? streak + 1 : 0;
    longest = std::max(longest, streak);
  }
  return longest;
}

/// The most boss fights in a row lost in the first half hour.
int LongestDefeatsInOpening(const Diary& diary) {
  const double end = diary.introOver.value_or(Diary::Moment()).minute + Diary::kOpeningMinutes;
  int longest = 0;
  int streak = 0;
  for (const BossFight& fight : diary.fights) {
    if (fight.day > 1 || fight.minute > end) break;
    streak = fight.isWon ? 0 : streak + 1;
    longest = std::max(longest, streak);
  }
  return longest;
}

/// The longest that one boss held him in the first half hour, from his first challenge to its fall or to the end of
/// that half hour, and the boss's stage.
std::pair<double, int> LongestHoldInOpening(const Diary& diary) {
  const double end = std::min(diary.introOver.value_or(Diary::Moment()).minute + Diary::kOpeningMinutes,
                              diary.now.day > 1 ? std::numeric_limits<double>::infinity() : diary.now.minute);
  std::pair<double, int> longest{0, 0};
  double since = 0;
  int stage = 0;  // The boss that holds him now, if any.
  for (const BossFight& fight : diary.fights) {
    const double start = fight.minute - fight.seconds / 60;
    if (fight.day > 1 || start > end) break;
    if (fight.stage != stage) std::tie(since, stage) = std::pair(start, fight.stage);
    if (!fight.isWon) continue;
    longest = std::max(longest, {std::min(fight.minute, end) - since, stage});
    stage = 0;
  }
  if (stage > 0) longest = std::max(longest, {end - since, stage});
  return longest;
}

/// The walls of the first half hour are measured for everyone, but only the newcomers are held to them: a diligent
/// player meets the later walls within that time, and they are meant to hold him up. The impatient newcomer tries
/// again at once, so his defeats in a row count for nothing and only the time lost does.
void CheckOpening(const Diary& diary, Checklist& list, Habit habit) {
  list.WithinMinutes("stage 10 falls", diary.stage10, Diary::kOpeningMinutes);
  const int defeats = LongestDefeatsInOpening(diary);
  const std::string target =
      fmt::format("at most {} boss defeats in a row in the first half hour", kMostDefeatsInOpening);
  const std::string found = fmt::format("{}; best stage {} at half an hour", defeats, diary.bestStageInFirstHalfHour);
  if (habit == Habit::GuideFollower) {
    list.Check(target, defeats <= kMostDefeatsInOpening, found);
  } else {
    list.Note(target, found);
  }
  const auto [hold, stage] = LongestHoldInOpening(diary);
  const std::string holdTarget =
      fmt::format("no boss holds him more than {} minutes of the first half hour", kLongestHoldInOpening);
  const std::string holdFound = fmt::format("{:.1f} at stage {}", hold, stage);
  if (habit == Habit::Diligent) return list.Note(holdTarget, holdFound);
  list.Check(holdTarget, hold <= kLongestHoldInOpening, holdFound);
}

void CheckBosses(const Diary& diary, Checklist& list) {
  const int wins = LongestStreak(diary.fights, 60);
  const int quickWins = LongestStreak(diary.fights, kQuickWinSeconds);
  const auto defeats = std::ranges::count(diary.fights, false, &BossFight::isWon);
  list.Check(fmt::format("no walk-over: at most {} bosses in a row without a defeat", kMostFirstTries),
             wins <= kMostFirstTries, fmt::format("{}; {} defeats in {} fights", wins, defeats, diary.fights.size()));
  list.Check(fmt::format("no walk-over: at most {} in a row within {} seconds", kMostQuickWins, kQuickWinSeconds),
             quickWins <= kMostQuickWins, fmt::to_string(quickWins));
}

/// Holds when every figure reaches `least`.
void CheckShares(Checklist& list, std::string_view target, double least,
                 const std::vector<std::pair<std::string_view, double>>& figures) {
  std::vector<std::string> found;
  for (const auto& [name, figure] : figures) found.push_back(fmt::format("{} {:.0f}%", name, figure * 100));
  list.Check(fmt::format("{} {:.0f}%", target, least * 100),
             std::ranges::all_of(figures, [least](const auto& figure) { return figure.second >= least; }),
             fmt::to_string(fmt::join(found, ", ")));
}

void CheckWorth(const Diary& diary, Checklist& list) {
  if (diary.now.day < kDaysToJudgeWorth) return list.LeaveOpen("every currency, dungeon and growth tab is worth using");
  std::vector<std::pair<std::string_view, double>> spent, paid;
  for (int i = 0; i < CountOf(kCurrencies); ++i) spent.emplace_back(kCurrencies[i], diary.spent[i] / diary.earned[i]);
  for (int i = 0; i < CountOf(kDungeonPay); ++i) {
    const auto [name, currency] = kDungeonPay[i];
    paid.emplace_back(name, diary.dungeonTakings[i] / diary.earned[static_cast<int>(currency)]);
  }
  CheckShares(list, "of every currency earned he finds a use for", kLeastShareSpent, spent);
  CheckShares(list, "of its currency every dungeon pays", kLeastDungeonShare, paid);
  CheckShares(list, "the bonuses of every growth tab add up to", kLeastGrowthBonus,
              {diary.growthBonuses.begin(), diary.growthBonuses.end()});
}

void CheckNone(Checklist& list, std::string_view target, const std::vector<std::string>& entries) {
  list.Check(target, entries.empty(), fmt::format("{} found", entries.size()));
  for (const std::string& entry : entries) fmt::print("         {}\n", entry);
}

}  // namespace

bool CheckPace(const Diary& diary, Habit habit) {
  Checklist list(diary);
  list.WithinMinutes("the first boss falls", diary.firstBoss, 3);
  list.WithinMinutes("summons open", diary.summonsOpen, 10);
  CheckOpening(diary, list, habit);
  if (habit == Habit::Diligent) {
    list.WithinMinutes("the first dungeon is entered", diary.firstDungeon, 20);
    list.WithinMinutes("the first promotion comes", diary.firstPromotion, 90);
    list.Check("at most 60 seconds with nothing to buy, for half an hour", diary.longestWithNothingToBuy <= 60,
               fmt::format("{:.0f}", diary.longestWithNothingToBuy));
    list.OnDays("the guide ends", diary.guideDone, 1, 3);
    list.OnDays("stage 50 falls", diary.stage50, 1, 2);
    list.OnDays("the last stage and the last rank come", diary.finished, kEarliestLastDay, kLatestLastDay);
    CheckDays(diary, list);
    CheckBosses(diary, list);
    CheckWorth(diary, list);
  }
  CheckNone(list, "the player never gets stuck", diary.mishaps);
  CheckNone(list, "the error log is empty", diary.errors);
  return list.IsMet();
}

}  // namespace raxen
