// The shop: hero picks, items, runes and chaos cubes, a tab for each.
// Its owner polls it and drops it.
#pragma once

#include "Common/Models/ShopPort.h"

namespace engine {
class Node;
}

enum class ShopTab { Pick = 0, Item = 1, Rune = 2, Chaos = 3 };
enum class ShopView { AllTabs = 0, OneTab = 1 };

class ItemView : public ShopPort {
 public:
  ItemView(engine::Node* parent, ShopTab tab, ShopView view, int z);

  int ProcLogic() override;
};
