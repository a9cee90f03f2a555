/*
 * Joins the number and unit that retDHMS2_inTime works out with words from the text tables, so it
 * belongs on the main thread as those lookups do.
 */
#include "Common/Settings/TimeSpanText.h"

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/MathUtil.h"

namespace SARVOTH::MathUtil {
namespace {

struct UnitName {
  const char* letter;
  const char* text_key;
};

// Indexed by TimeUnit.
constexpr UnitName kUnitNames[] = {{"D", "DAY"}, {"H", "HOUR"}, {"M", "MINUTE"}, {"S", "SECOND"}};
static_assert(std::size(kUnitNames) == 4);

}  // namespace

std::string retDHMS2_inTime2(int seconds, TimeSpanStyle style) {
  const TimeSpan span = retDHMS2_inTime(seconds);
  const UnitName& unit = kUnitNames[static_cast<int>(span.unit)];
  std::string text = std::to_string(span.first);
  text += style.words ? XeLocalizedString(unit.text_key) : unit.letter;
  // Korean joins the parts without a space. Elsewhere the space is added even when no "BEFORE"
  // text follows it.
  if (GetCountryCode() != COUNTRY_CODE::KR) text += ' ';
  if (style.ago) text += XeLocalizedString("BEFORE");
  return text;
}

}  // namespace SARVOTH::MathUtil
