/*
 * Pins down the random helpers. Scripted draws test the exact edges of a chance, while 200
 * repeated draws collected in sets show which results can occur.
 */
#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "framework/random_extension.h"
#include "framework/util_code.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using EFG::Random::RandomExtension;
using ChanceTest = EngineTest;

TEST_F(ChanceTest, RollsAtTheirEdges) {
  // A draw of 0 is the lowest there is, so a chance of 0 must fail even then, and the Gaussian
  // must not turn it into an infinity.
  Random::Script({0});
  EXPECT_FALSE(UtilCode::GetChance(0));
  EXPECT_FALSE(UtilCode::GetChance(0.0f));
  EXPECT_TRUE(std::isfinite(UtilCode::GetGaussianRandom(5, 2)));

  // The whole-number chance fits rolls from 0 to 100: 0.207 * 101 gives 20, which passes, and
  // 0.208 * 101 gives 21, which fails. The float chance refuses 0.207 because it exceeds 0.20.
  Random::Script({0.207f, 0.208f, 0.207f});  // 21 / 101 lies between the first two.
  EXPECT_TRUE(UtilCode::GetChance(20));
  EXPECT_FALSE(UtilCode::GetChance(20));
  EXPECT_FALSE(UtilCode::GetChance(20.0f));
}

TEST_F(ChanceTest, PicksHonourWeightsAndFilters) {
  const std::vector<int> list{0, 0, 5, 1};
  std::set<std::optional<int>> weighted, filtered, weightless;
  for (int i = 0; i < 200; ++i) {
    // A callback with two parameters gives a weight, one with a single parameter filters.
    weighted.insert(RandomExtension::Random(list, [](int weight, int) { return weight; }));
    filtered.insert(RandomExtension::Random(list, [](int element) { return element < 5; }));
    weightless.insert(RandomExtension::Random(list, [](int, int) { return 0.0f; }));
  }
  EXPECT_THAT(weighted, testing::ElementsAre(1, 5));
  EXPECT_THAT(filtered, testing::ElementsAre(0, 1));
  EXPECT_THAT(weightless, testing::ElementsAre(std::nullopt));
}

TEST_F(ChanceTest, ShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    std::vector<int> list{1, 2, 3};
    orders.insert(RandomExtension::Shuffle(list));
  }
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace raxen
