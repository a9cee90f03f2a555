// The player's equipment that fits one of a hero's slots, to put on the hero.
// Its owner polls it and asks whether the hero changed.
#pragma once

namespace engine {
class Node;
}
class AniFileData;
struct HeroModel;

class EquipView {
 public:
  EquipView(engine::Node* parent, AniFileData* card_page, HeroModel& hero, int slot, int z);

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  bool changed_ = false;
};
