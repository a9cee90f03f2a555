// The knight hall's training,
// in which a hero grows at the cost of others.
#pragma once

#include "City/CityWindow.h"

class CityWindowKnight : public CityWindow {
 public:
  explicit CityWindowKnight(const CityWindowPlace& place);

  int ProcLogic() override;
};
