#pragma once

#include <compare>
#include <vector>

#include "gamedata/spec/spec_enums.h"

namespace raxen {

class SaveArchive;
struct SpecGuideQuest;

/// A task of the guide chain as a save knows it: by what it asks of the player. A new reward or tutorial leaves it
/// the same task. Where a chain asks for the same thing several times, its n-th such task is the n-th in any other.
struct GuideTask {
  Enum_GuideType type{};
  int requireProgress = 0;

  void Describe(SaveArchive& archive);
  auto operator<=>(const GuideTask&) const = default;
};

std::vector<GuideTask> TasksOf(const std::vector<SpecGuideQuest>& chain);

/// When the chain of 71 tasks came, in unix seconds: 2026-12-29 12:54:42 UTC. Saves began to record their chain while
/// it was the game's, so a save that records none was written on the chain of 52 tasks if its guide part was last
/// written before then, and on the chain of 71 tasks otherwise.
inline constexpr double kChainOf71TasksSince = 1798548882;

/// The chain that a save which does not say so was written on, by when it was last written (unix seconds).
const std::vector<GuideTask>& ChainBeforeRecords(double writtenAt);

/// Where a player stands in a chain: the current task, its counted progress, and the positions after it whose tasks
/// he has done already, in ascending order. Every task before the current one is behind him.
struct GuidePlace {
  int index = 0;
  int progress = 0;
  std::vector<int> doneAhead;

  bool operator==(const GuidePlace&) const = default;
};

/// The same place in another chain. The player stands on the task that he stood on, with its progress; when the chain
/// has lost that task, on the first one after the task before it that he has not done. Tasks that the other chain
/// puts behind him are passed over unpaid, and those it puts ahead that he has done are marked done.
GuidePlace CarryOver(const GuidePlace& place, const std::vector<GuideTask>& from, const std::vector<GuideTask>& to);

}  // namespace raxen
