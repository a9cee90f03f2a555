// The assembly's trading shop,
// where goods are exchanged for others.
#pragma once

#include "City/CityWindow.h"

class CityWindowTradingShop : public CityWindow {
 public:
  explicit CityWindowTradingShop(const CityWindowPlace& place);

  int ProcLogic() override;
};
