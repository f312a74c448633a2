#pragma once

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/item_types.h"

namespace raxen {

/// One challenge of a stage's boss, and the hero who made it.
struct BossFight {
  int day = 0;
  double minute = 0;
  int stage = 0;  ///< From 1.
  bool isWon = false;
  double seconds = 0;
  double bossHealthLeft = 0;  ///< These two are fractions.
  double heroHealthLeft = 0;
  double power = 0;
  double damage = 0;
  double health = 0;
  int task = 0;  ///< The guide's current task, by its position in the chain.
};

/// What happened in a playthrough. It outlives the starts of the game, and its times are minutes of play.
struct Diary {
  /// The opening, counted from the end of the intro, whose figures are kept apart.
  static constexpr double kOpeningMinutes = 30;

  using Amounts = std::array<double, static_cast<size_t>(Enum_CurrencyType::Count)>;

  struct Moment {
    int day = 0;
    double minute = 0;
  };

  Moment now;
  std::optional<Moment> introOver, firstBoss, summonsOpen, stage10, firstDungeon, firstPromotion, guideDone, stage50,
      finished;
  /// In seconds, within the opening.
  double longestWithNothingToBuy = 0;
  /// The best stage at the end of the opening, or now if that is to come.
  int bestStageInFirstHalfHour = 0;
  std::vector<int> bestStageByDay;
  std::vector<BossFight> fights;
  Amounts earned{}, spent{};
  /// By dungeon: what its visits brought in of the currency that it is known for.
  std::array<double, 4> dungeonTakings{};
  /// By the name of a growth tab: the sum of its bonuses at the end of the last day, as a fraction.
  std::map<std::string, double> growthBonuses;
  /// Whatever the player tried and the game did not let him do.
  std::vector<std::string> mishaps;
  std::vector<std::string> errors;

  /// The game is finished, or the player has been stuck so often that he gives up.
  bool IsOver() const { return finished || mishaps.size() >= 10; }

  /// Notes the present in a milestone that has none yet.
  void Reach(std::optional<Moment>& milestone, bool isReached = true) const {
    if (isReached && !milestone) milestone = now;
  }
};

/// Writes the boss fights as CSV, from which chart.py draws.
void WriteFights(const Diary& diary, std::ostream& out);

}  // namespace raxen
