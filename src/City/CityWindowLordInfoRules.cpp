#include "City/CityWindowLordInfoRules.h"

float FamePercent(int fame, int fame_max) {
  return fame_max > 0 ? static_cast<float>(fame) * 100 / static_cast<float>(fame_max) : 0;
}

double LordProductionBonus(int level, int permil) {
  return static_cast<double>(level) * permil / 10.0;
}
