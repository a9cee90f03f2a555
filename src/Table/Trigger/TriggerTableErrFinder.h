// Cross-checks the seven trigger tables of an episode against each other, the resources and the
// trigger object ids. What it finds goes to TableErrRecoder.
#pragma once

#include <string_view>

#include "Common/Util/Singleton.h"

class TriggerTableErrFinder : public Sv::Singleton<TriggerTableErrFinder> {
 public:
  // Does nothing unless TriggerTableHolder has read the episode.
  void Run(std::string_view episode) const;
};
