// The picture book of the heroes that the lord has met.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class PictureBookView {
 public:
  PictureBookView(engine::Node* parent, int z);

  int ProcLogic();
};
