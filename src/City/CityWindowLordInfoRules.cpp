#include "City/CityWindowLordInfoRules.h"

#include <algorithm>

float FamePercent(int fame, int fame_max) {
  if (fame_max <= 0) return 0;
  // Whatever the reply's figures, since a gauge takes the share as a whole number.
  return std::clamp(static_cast<float>(fame) * 100 / static_cast<float>(fame_max), 0.0f, 100.0f);
}

double LordProductionBonus(int level, int permil) {
  return static_cast<double>(level) * permil / 10.0;
}
