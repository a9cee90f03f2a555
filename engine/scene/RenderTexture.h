// A node that shows a snapshot of other nodes, through a child sprite centred on its position.
// The snapshot survives a lost GL context.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
 public:
  RenderTexture();

  // Draws `node` with its children, at the place it has in its parent, onto a transparent picture
  // of `size` (cut to whole points) whose bottom-left corner is that parent's origin.
  void Capture(Node& node, Size size);
  // Empty until the first capture.
  Sprite* GetSprite() const { return sprite_.get(); }

 private:
  RefPtr<Sprite> sprite_;
};

}  // namespace engine
