// The wall's defence tab:
// which heroes guard the city, and with which tactics.
#pragma once

#include "City/CityWindow.h"

class CityWindowDefense : public CityWindow {
 public:
  explicit CityWindowDefense(const CityWindowPlace& place);

  int ProcLogic() override;
};
