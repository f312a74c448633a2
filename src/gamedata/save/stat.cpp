/*
 * Does the arithmetic of stat sheets value by value, cutting off negative results each time.
 */
#include "gamedata/save/stat.h"

namespace raxen {

void Stat::Plus(const Stat& stat) {
  for (int i = 0; i < kCount; ++i) _values[i] += stat._values[i];
  ValidCheck();
}

// The cut loses the excess: 3 minus 5 gives 0, and adding the 5 back gives 5.
void Stat::Minus(const Stat& stat) {
  for (int i = 0; i < kCount; ++i) _values[i] -= stat._values[i];
  ValidCheck();
}

// A value of 50 with 20 in `stat` becomes 50 * 1.2 = 60.
void Stat::Multiple(const Stat& stat) {
  for (int i = 0; i < kCount; ++i) _values[i] *= (stat._values[i] + 100) / 100;
  ValidCheck();
}

void Stat::Divide(const Stat& stat) {
  for (int i = 0; i < kCount; ++i) _values[i] /= (stat._values[i] + 100) / 100;
  ValidCheck();
}

void Stat::ValidCheck() {
  for (double& value : _values) {
    if (value < 0) value = 0;
  }
}

}  // namespace raxen
