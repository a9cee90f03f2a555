/*
 * Turns amounts into short texts and shares into percentages, without keeping any state.
 */
#include "menu/MenuNumbers.h"

#include <algorithm>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"

namespace {

std::string InKorean(int value) {
  if (value < 10'000) return std::to_string(value);
  std::string text = std::to_string(value / 10'000) + XeLocalizedString("10000");
  const int thousands = value / 1000 % 10;
  // The thousands are dropped from 100,000 on: 53,000 gives 5 and 3 with their units, while
  // 123,000 gives only 12 ten-thousands.
  if (value >= 100'000 || thousands == 0) return text;
  return text + std::to_string(thousands) + XeLocalizedString("1000");
}

// With one decimal, cut rather than rounded, unless that is 0.
std::string InUnits(int value, int unit, char letter) {
  // For 15,390 in thousands this is 153 % 10 = 3, hence "15.3K"; 15,040 gives 0 and "15K".
  const int tenths = value / (unit / 10) % 10;
  return std::to_string(value / unit) + (tenths != 0 ? "." + std::to_string(tenths) : "") + letter;
}

}  // namespace

std::string ChangeNumberToMenu(int value, bool exact) {
  if (exact || value < 1000) return std::to_string(value);
  if (GetCountryCode() == COUNTRY_CODE::KR) return InKorean(value);
  return value < 1'000'000 ? InUnits(value, 1000, 'K') : InUnits(value, 1'000'000, 'M');
}

float PercentOf(int64_t part, int64_t total) {
  if (total <= 0) return 0;
  // A part above the total, such as 120 of 100, fills the gauge and no more.
  return std::clamp(static_cast<float>(part) * 100 / static_cast<float>(total), 0.0f, 100.0f);
}

std::string CountOf(int count, int maximum) {
  return std::to_string(count) + "/" + std::to_string(maximum);
}
