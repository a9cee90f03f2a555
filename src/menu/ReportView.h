// The mailbox: notices, battle reports and gifts.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class ReportView {
 public:
  ReportView(engine::Node* parent, int z);

  int ProcLogic();
};
