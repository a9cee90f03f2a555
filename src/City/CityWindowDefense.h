// The wall's defence tab: which heroes guard the city, and with which tactics. The building window
// only hands the screen to the defence view, so that the window manager can hold it like the rest.
#pragma once

#include <memory>

#include "City/CityWindow.h"
#include "City/DefenseView.h"

class CityWindowDefense : public CityWindow {
 public:
  explicit CityWindowDefense(const CityWindowPlace& place);
  ~CityWindowDefense() override;

  int ProcLogic() override;

 private:
  std::unique_ptr<DefenseView> view_;
};
