// A span of seconds as one number of its largest unit, in the player's language:
// "3H ", "3 hours " or "3 hours ago".
#pragma once

#include <string>

namespace SARVOTH::MathUtil {

struct TimeSpanStyle {
  bool words = false;  // The unit's localised word in place of its letter.
  bool ago = false;
};

std::string retDHMS2_inTime2(int seconds, TimeSpanStyle style = {});

}  // namespace SARVOTH::MathUtil
