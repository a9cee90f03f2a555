// The palace's page on the lord:
// the lord's figures, and the way to a new name.
#pragma once

#include "City/CityWindow.h"

class CityWindowLordInfo : public CityWindow {
 public:
  explicit CityWindowLordInfo(const CityWindowPlace& place);

  int ProcLogic() override;
};
