// A snapshot of a node with its children, at the node's own size.
// It can then be shown, scaled or faded as one sprite.
#pragma once

#include "engine/scene/RenderTexture.h"

class SvCustomRenderTexture : public engine::RenderTexture {
 public:
  // Also places the snapshot so that, as a child of `node`, it covers it. Ignores null.
  void GenTexture(engine::Node* node);
};
