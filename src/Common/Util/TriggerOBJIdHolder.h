// Turns the names by which trigger tables refer to buttons and views
// into the ids under which the screens register them.
#pragma once

#include <string_view>

class TriggerOBJIdHolder {
 public:
  // TriggerOBJId::NONE (-1) for an unknown name.
  static int GetID(std::string_view name);
};
