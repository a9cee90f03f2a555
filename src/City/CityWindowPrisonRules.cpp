/*
 * Works out, without any state, the sums and texts of repeated persuasions, the limits of their
 * count and the cell that stays chosen.
 */
#include "City/CityWindowPrisonRules.h"

#include <algorithm>

#include "animation/SZ_Math.h"

std::string TimeCalc(int64_t seconds) {
  constexpr std::pair<int64_t, const char*> kUnits[] = {
      {86400, "d"}, {3600, "h"}, {60, "m"}, {1, "s"}};
  std::string text;
  for (const auto& [length, mark] : kUnits) {
    // Units that do not fit are left out, so 3605 gives "1h5s"; 0 or a negative number gives an
    // empty text.
    if (seconds < length) continue;
    text += std::to_string(seconds / length) + mark;
    seconds %= length;
  }
  return text;
}

// The server's figures are each an int, but their products and differences need not be.
int64_t AutoPersuasionGold(const MsgPrisoner& prisoner, int count) {
  return int64_t{prisoner.need_gold_auto} * count;
}

std::string AutoPersuasionGoldText(const MsgPrisoner& prisoner, int count) {
  // With 1200 a time when repeated, 1000 when single and a count of 3, the total is 3600 and the
  // extra 200 * 3 = 600.
  const int64_t extra = (int64_t{prisoner.need_gold_auto} - prisoner.need_gold) * count;
  return SZ_NumberChangeCommain64(AutoPersuasionGold(prisoner, count)) + "(+" +
         SZ_NumberChangeCommain64(extra) + ")";
}

std::string AutoPersuasionTimeText(const MsgPrisoner& prisoner, int count) {
  return TimeCalc(int64_t{prisoner.need_time_auto} * count) + "(+" +
         TimeCalc((int64_t{prisoner.need_time_auto} - prisoner.need_time) * count) + ")";
}

bool CanLowerAutoCount(int count) { return count > kLeastAutoPersuasions; }

bool CanRaiseAutoCount(int count, int most) { return count < most; }

int ClampPrisonerSelection(int selected, int prisoners) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp requires; index 5 among 3
  // prisoners becomes 2.
  return std::clamp(selected, 0, std::max(prisoners - 1, 0));
}
