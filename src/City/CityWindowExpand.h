// The tabs that buy more room:
// for heroes or equipment in the palace, for captives in the prison.
#pragma once

#include "City/CityWindow.h"

class CityWindowExpand : public CityWindow {
 public:
  explicit CityWindowExpand(const CityWindowPlace& place);

  int ProcLogic() override;
};
