/*
 * Draws a node into the texture with its own position, scale and depth set aside, then puts them
 * back.
 */
#include "Fx/SvCustomRenderTexture.h"

void SvCustomRenderTexture::GenTexture(engine::Node* node) {
  if (!node) return;
  const engine::Size size = node->GetContentSize();
  const engine::Vec2 position = node->GetPosition();
  const engine::Vec2 scale(node->GetScaleX(), node->GetScaleY());
  const float depth = node->GetVertexZ();

  // The node's corner has to land on the texture's origin: a 100 by 40 node anchored at its centre
  // goes to (50, 20).
  const engine::Vec2 anchor = node->IsPlacedByCorner() ? engine::Vec2() : node->GetAnchor();
  node->SetPosition(anchor.x * size.width, anchor.y * size.height);
  node->SetScale(1);
  node->SetVertexZ(0);
  Capture(*node, size);

  node->SetPosition(position);
  node->SetScale(scale.x, scale.y);
  node->SetVertexZ(depth);
  SetPosition(size.Center());
}
