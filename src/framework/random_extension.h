#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace raxen::EFG::Random {

/// Random numbers and picks for any thread. Each thread draws from a generator of its own, seeded from a shared one.
/// The main thread's comes from the engine's generator at each run's first draw, so a seeded run repeats exactly.
/// A pick from nothing gives nothing.
class RandomExtension {
 public:
  /// Makes this thread's generator if it has none. Every draw calls it.
  static void InitRandom();

  /// None of these reaches its upper end; an empty range gives its lower end.
  static int Next();
  static int Next(int max) { return Next(0, max); }
  static int Next(int min, int max);
  static float Next(float max) { return Next(0.0f, max); }
  static float Next(float min, float max);

  template <std::ranges::forward_range List>
  static std::optional<std::ranges::range_value_t<List>> Random(List&& target) {
    const int count = static_cast<int>(std::ranges::distance(target));
    if (count == 0) return std::nullopt;
    return *std::ranges::next(std::ranges::begin(target), Next(count));
  }

  /// One of the elements that `filter` accepts.
  template <class List, std::predicate<const std::ranges::range_value_t<List>&> Filter>
  static std::optional<std::ranges::range_value_t<List>> Random(const List& target, Filter filter) {
    return Random(target | std::views::filter(filter));
  }

  /// An element as likely as `weight(element, index)`, an int or a float, says. Nothing when all weights are 0.
  template <class List, std::invocable<const std::ranges::range_value_t<List>&, int> Weight>
  static std::optional<std::ranges::range_value_t<List>> Random(const List& target, Weight weight) {
    std::invoke_result_t<Weight, const std::ranges::range_value_t<List>&, int> sum{}, running{};
    for (int index = 0; const auto& element : target) sum += weight(element, index++);

    const auto roll = Next(sum);
    for (int index = 0; const auto& element : target) {
      running += weight(element, index++);
      if (roll < running) return element;
    }
    return std::nullopt;
  }

  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& target) {
    for (int left = static_cast<int>(target.size()); left > 1; --left) {
      std::iter_swap(target.begin() + left - 1, target.begin() + Next(left));
    }
    return target;
  }
};

}  // namespace raxen::EFG::Random
