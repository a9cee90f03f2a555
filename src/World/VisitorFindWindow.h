// The popup of a visitor that an exploration has met, who comes to the city.
#pragma once

#include <string_view>

#include "messages/Records.h"

namespace engine {
class Node;
}

class VisitorFindWindow {
 public:
  VisitorFindWindow(engine::Node* parent, std::string_view picture, const MsgPioneerGain& gain,
                    int z);

  int ProcLogic();
};
