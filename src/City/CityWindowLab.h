// The laboratory's research,
// on battle or on production, as its tab says.
#pragma once

#include "City/CityWindow.h"

class CityWindowLab : public CityWindow {
 public:
  explicit CityWindowLab(const CityWindowPlace& place);

  int ProcLogic() override;
};
