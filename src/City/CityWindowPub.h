// The tavern's hero search:
// a hero is sent out, and comes back with new ones.
#pragma once

#include "City/CityWindow.h"

class CityWindowPub : public CityWindow {
 public:
  explicit CityWindowPub(const CityWindowPlace& place);

  int ProcLogic() override;
};
