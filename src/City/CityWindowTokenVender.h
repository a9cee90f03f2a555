// The knight hall's token vender,
// who promotes heroes for tokens.
#pragma once

#include "City/CityWindow.h"

class CityWindowTokenVender : public CityWindow {
 public:
  explicit CityWindowTokenVender(const CityWindowPlace& place);

  int ProcLogic() override;
};
