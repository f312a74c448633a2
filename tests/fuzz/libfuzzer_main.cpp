// The long run: raxen-fuzz TARGET FOLDER [libFuzzer's options] puts the target's seeds into the folder and fuzzes from
// there. Given a file in place of the folder, it runs that one input.
//
// The game is compiled by g++, whose coverage hooks differ a little from those that libFuzzer expects. The functions
// at the end bridge the two.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_target.h"

extern "C" {
int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t* data, size_t size));
size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
}

namespace {

raxen::FuzzTarget* target = nullptr;

/// libFuzzer reads and clears whatever lies in this section after each input.
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] alignas(64) uint8_t blockCounters[1 << 18];

int RunOne(const uint8_t* data, size_t size) noexcept {
  target->Run({reinterpret_cast<const char*>(data), size});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || !raxen::FuzzTarget::All().contains(argv[1])) {
    fmt::print(stderr, "usage: raxen-fuzz TARGET FOLDER|FILE [OPTION...]\n");
    return 1;
  }
  target = raxen::FuzzTarget::All().at(argv[1])().release();
  if (const std::filesystem::path corpus = argv[2]; std::filesystem::is_directory(corpus)) {
    int number = 0;
    for (const std::string& seed : target->Seeds()) std::ofstream(corpus / fmt::format("seed-{}", number++)) << seed;
  }
  --argc;
  argv[1] = argv[0];
  ++argv;
  return LLVMFuzzerRunDriver(&argc, &argv, RunOne);
}

extern "C" {

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (size == 0 || seed % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(data, data + size);
  std::minstd_rand random(seed);
  raxen::Mutate(text, random);
  return std::copy_n(text.begin(), std::min(text.size(), maxSize), data) - data;
}

/// g++ calls this in every basic block; the linker sends the calls here.
[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(&RunOne);
  uint8_t& counter = blockCounters[(block * 0x9E3779B97F4A7C15 >> 40) % sizeof blockCounters];
  counter += counter < UINT8_MAX;
}

}  // extern "C"
