// The short run, for any build: raxen-fuzz-replay TARGET COUNT tries the target's seeds and COUNT mutations of them,
// the same ones every time.

#include <fmt/core.h>

#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
  using namespace raxen;
  std::string input;
  try {
    if (argc != 3 || !FuzzTarget::All().contains(argv[1])) throw std::invalid_argument("usage: TARGET COUNT");
    const auto target = FuzzTarget::All().at(argv[1])();
    const std::vector<std::string> seeds = target->Seeds();
    int taken = 0;
    for (const std::string& seed : seeds) taken += target->Run(input = seed);
    if (2 * taken <= std::ssize(seeds)) throw std::logic_error("the seeds no longer pass for sound input");

    std::minstd_rand random;
    const int count = std::stoi(argv[2]);
    taken = 0;
    for (int i = 0; i < count; ++i) {
      input = seeds[i % seeds.size()];
      for (unsigned changes = 1 + random() % 3; changes > 0; --changes) Mutate(input, random);
      taken += target->Run(input);
    }
    fmt::print("{}: {} of {} mutations were taken as sound\n", argv[1], taken, count);
    return 0;
  } catch (const std::exception& finding) {
    fmt::print(stderr, "{}\n{}\n", finding.what(), input);
    return 1;
  }
}
