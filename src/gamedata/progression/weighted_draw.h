#pragma once

#include <functional>

#include "engine/core/random.h"

namespace raxen {

/// Draws a position among `entries`, each as likely as its weight. The roll covers both ends of [0, total] and the
/// first running sum that reaches it wins; with no entries the answer is 0.
template <class Entries, class Weight = std::identity>
int WeightedDraw(const Entries& entries, Weight weightOf = {}) {
  float total = 0;
  for (const auto& entry : entries) total += std::invoke(weightOf, entry);

  const float roll = Random::Range(0.0f, total);
  float sum = 0;
  int position = 0;
  for (const auto& entry : entries) {
    sum += std::invoke(weightOf, entry);
    if (roll <= sum) return position;
    ++position;
  }
  return 0;
}

/// One of `entries`, all equally likely. Throws std::out_of_range when there are none.
template <class Entries>
const auto& UniformDraw(const Entries& entries) {
  return entries.at(Random::Range(0, static_cast<int>(entries.size())));
}

}  // namespace raxen
