// Tells analytics how far a new player got through the first start and the tutorial.
// The furthest steps are kept in the settings, so each is reported once across runs.
#pragma once

#include <string>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"

class SvProgressStamper : public Sv::Singleton<SvProgressStamper> {
 public:
  void StampStep(PROGRESS_STEP::Enum step);
  // Tags are ordered by their first run of digits.
  void StampTutorialTriggerTag(const std::string& tag);
};
