// The picker of the city's defence party: who guards the city, and in which of its five places.
// Confirming saves the party and rewrites the caller's list; the owner polls it and drops it.
#pragma once

#include <vector>

#include "Hero/HeroPartyRules.h"

namespace engine {
class Node;
}

class HeroDefenseSelView {
 public:
  HeroDefenseSelView(engine::Node* parent, std::vector<HeroSlot>* slots, int usable_slots,
                     int defence_bonus, int z);

  int ProcLogic();
};
