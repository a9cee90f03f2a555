// The tavern's visitors,
// in whom the lords of a legion invest.
#pragma once

#include "City/CityWindow.h"

class CityWindowVisitor : public CityWindow {
 public:
  explicit CityWindowVisitor(const CityWindowPlace& place);

  int ProcLogic() override;
};
