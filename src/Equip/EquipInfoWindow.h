// The equipment in one of a hero's slots, and what can be done with it: change, sell, take off,
// or take it to the smithy. Its owner polls it and reads the result.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}
struct HeroModel;
enum class E_VIEW_BTN_TYPE;

class EquipInfoWindow {
 public:
  enum class Result { None = 0, Sold = 1, Change = 2, Smithy = 3, TakenOff = 4 };

  EquipInfoWindow(engine::Node* parent, HeroModel& hero, int usable_slots, int slot,
                  E_VIEW_BTN_TYPE buttons, int z);

  int ProcLogic();
  Result result() const { return result_; }

 private:
  Result result_ = Result::None;
};
