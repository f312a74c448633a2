/*
 * Draws numbers from one generator per thread. The main thread's belongs to the run and takes its
 * seed from the engine; another thread's is made at its first draw, with a seed from a
 * clock-seeded generator that such threads share.
 */
#include "framework/random_extension.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace raxen::EFG::Random {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

struct MainThreadGenerator {
  Rng rng{raxen::Random::NextSeed()};
};

std::uint64_t NextSharedSeed() {
  static std::mutex lock;
  static Rng s_global(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Several threads may ask for their seed at once, and each request changes the shared generator.
  const std::scoped_lock guard(lock);
  return s_global.NextBits();
}

Rng& Generator() {
  if (std::this_thread::get_id() == kMainThread) return PerRun<MainThreadGenerator>().rng;
  thread_local Rng _local(NextSharedSeed());
  return _local;
}

}  // namespace

void RandomExtension::InitRandom() { Generator(); }

int RandomExtension::Next() { return Next(0, INT_MAX); }

int RandomExtension::Next(int min, int max) { return Generator().Range(min, max); }

float RandomExtension::Next(float min, float max) {
  // In double, max - min cannot overflow, even across the whole float range.
  const auto value = static_cast<float>(min + (double{max} - min) * Generator().NextUnit());
  // Narrowing may round up to the end that is excluded.
  return value == max ? std::nextafter(max, min) : value;
}

}  // namespace raxen::EFG::Random
