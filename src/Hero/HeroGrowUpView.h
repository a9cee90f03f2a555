// Shows a hero gaining experience and levels.
// `hero` is the hero afterwards; the controller still has the one from before.
#pragma once

namespace engine {
class Node;
}
struct HeroModel;

enum class E_GROW_UP_STYLE { Scene, Overlay };

class HeroGrowUpView {
 public:
  HeroGrowUpView(E_GROW_UP_STYLE style, engine::Node* parent, const HeroModel& hero, int z);

  int ProcLogic();
};
