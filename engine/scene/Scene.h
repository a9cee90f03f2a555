// The root of one screen's nodes, as large as the canvas.
// The director runs one at a time, from a stack.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  Scene();
};

}  // namespace engine
