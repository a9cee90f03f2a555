// The legion's battlefield: duels with other lords, raids, conquest and the world boss.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class BattleFieldView {
 public:
  BattleFieldView(engine::Node* parent, int tab, int z);

  int ProcLogic();
};
