/*
 * Keeps colour and opacity in the node and fills the content size with them, premultiplied, at
 * each draw. The sized constructor runs the other first, then replaces the size that Layer set.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
  Node::SetColor(color);
  Node::SetOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity, Size size) : ColorLayer(color, opacity) {
  Node::SetContentSize(size);
}

void ColorLayer::Draw(Renderer& renderer) {
  renderer.Draw({.target = {Vec2(), GetContentSize()},
                 .color = Premultiply(GetColor(), GetOpacity()),
                 .blend = blend_});
}

}  // namespace engine
