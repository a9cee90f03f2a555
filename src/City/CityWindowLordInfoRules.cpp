#include "City/CityWindowLordInfoRules.h"

#include <algorithm>

#include "Common/Util/StringFormat.h"
#include "animation/SZ_Math.h"
#include "messages/Records.h"

float FamePercent(int fame, int fame_max) {
  if (fame_max <= 0) return 0;
  // Whatever the reply's figures, since a gauge takes the share as a whole number.
  return std::clamp(static_cast<float>(fame) * 100 / static_cast<float>(fame_max), 0.0f, 100.0f);
}

double LordProductionBonus(int level, int permil) {
  return static_cast<double>(level) * permil / 10.0;
}

// An army without a size has none of it left.
LordResources LordResourcesOf(const MsgLord& lord) {
  const double troops =
      lord.supply_max > 0 ? static_cast<double>(lord.supply_remains) * 100 / lord.supply_max : 0;
  return {.gold = SZ_NumberChangeCommain(lord.gold),
          .food = SZ_NumberChangeCommain(lord.food),
          .troops = StringFormat("%.1f%%", troops)};
}
