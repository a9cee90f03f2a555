// The prison's cells,
// and the persuasion of the heroes who sit in them.
#pragma once

#include "City/CityWindow.h"

class CityWindowPrison : public CityWindow {
 public:
  explicit CityWindowPrison(const CityWindowPlace& place);

  int ProcLogic() override;
};
