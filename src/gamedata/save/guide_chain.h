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

/// The chain of 52 tasks on which the saves were written that do not say which chain they were written on.
const std::vector<GuideTask>& ChainBeforeRecords();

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
