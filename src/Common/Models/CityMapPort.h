// The city map, as the controller sees it.
// The city scene keeps it in `Game().views.city_layer` while it runs.
#pragma once

#include <string>

class CityMapPort {
 public:
  virtual ~CityMapPort() = default;

  virtual void UnLock(const std::string& building_type) = 0;
};
