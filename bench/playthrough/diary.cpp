/*
 * Writes the boss fights as CSV, a header and then one row per fight in stored order; the
 * arguments must keep the header's column order, and `isWon` prints as 0 or 1.
 */
#include "diary.h"

#include <fmt/core.h>

#include <ostream>

namespace raxen {

void WriteFights(const Diary& diary, std::ostream& out) {
  out << "day,minute,stage,won,seconds,boss_health_left,hero_health_left,power,damage,health,task\n";
  for (const BossFight& fight : diary.fights) {
    out << fmt::format("{},{:.2f},{},{:d},{:.1f},{:.3f},{:.3f},{:.4g},{:.4g},{:.4g},{}\n", fight.day, fight.minute,
                       fight.stage, fight.isWon, fight.seconds, fight.bossHealthLeft, fight.heroHealthLeft, fight.power,
                       fight.damage, fight.health, fight.task);
  }
}

}  // namespace raxen
