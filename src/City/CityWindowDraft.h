// The barracks' troop draft,
// which fills the ranks of the heroes' units.
#pragma once

#include "City/CityWindow.h"

class CityWindowDraft : public CityWindow {
 public:
  explicit CityWindowDraft(const CityWindowPlace& place);

  int ProcLogic() override;
};
