// The assembly's missions:
// timed errands on which heroes earn rewards.
#pragma once

#include "City/CityWindow.h"

class CityWindowMission : public CityWindow {
 public:
  explicit CityWindowMission(const CityWindowPlace& place);

  int ProcLogic() override;
};
