#include "engine/core/per_run.h"

#include <vector>

namespace raxen::detail {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void AtRunEnd(void (*release)()) { Releases().push_back(release); }

void EndRun() {
  // A destructor may touch state that is already gone, which makes it anew and lengthens the list.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace raxen::detail
