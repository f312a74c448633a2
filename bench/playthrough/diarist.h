#pragma once

#include "diary.h"
#include "engine/scene/component.h"

namespace raxen {

/// Watches one day's play from inside the game scene, frame by frame, and keeps the diary of it.
class Diarist final : public Component {
 public:
  explicit Diarist(Diary& diary);

  /// Sums the day up, and prints a line about it.
  void CloseDay();

 private:
  void OnFrame() override;
  void CountCurrencies();
  void NoteMilestones();

  Diary& _diary;
  Diary::Amounts _balances{};
  double _secondsWithNothingToBuy = 0;
  int _frames = 0;
};

}  // namespace raxen
