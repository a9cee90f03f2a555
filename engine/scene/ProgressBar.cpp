/*
 * Draws part of a sprite's picture itself, using the sprite only as a store of texture, colour,
 * blend and flips. SetSprite copies its size, colour and opacity onto this node, and the colour
 * and opacity setters write to both, so the two stay in step. SetPercentage keeps the value that
 * Draw turns into a rectangle, and ProgressTo animates it through that same setter.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The result is in the node's space, with y upward. A quarter of a 200-point width from right to
// left gives x 150 and width 50.
Rect GetFilledPart(Size size, ProgressBar::Direction direction, float fraction) {
  const float width = size.width * fraction;
  const float height = size.height * fraction;
  switch (direction) {
    case ProgressBar::Direction::LeftToRight: return {0, 0, width, size.height};
    case ProgressBar::Direction::RightToLeft: return {size.width - width, 0, width, size.height};
    case ProgressBar::Direction::BottomToTop: return {0, 0, size.width, height};
    case ProgressBar::Direction::TopToBottom: return {0, size.height - height, size.width, height};
  }
  return {};
}

}  // namespace

ProgressBar::ProgressBar(RefPtr<Sprite> sprite, Direction direction) : direction_(direction) {
  SetAnchor(anchor::kCenter);
  SetSprite(std::move(sprite));
}

void ProgressBar::SetSprite(RefPtr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetContentSize(sprite_ ? sprite_->GetContentSize() : Size());
  if (!sprite_) return;
  // The base setters are named outright, as the overrides would write the sprite's own values back
  // to it.
  Node::SetColor(sprite_->GetColor());
  Node::SetOpacity(sprite_->GetOpacity());
}

void ProgressBar::SetPercentage(float percentage) {
  // Written so that the NaN of 0 / 0 gives an empty bar.
  percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::SetOpacity(std::uint8_t opacity) {
  Node::SetOpacity(opacity);
  if (sprite_) sprite_->SetOpacity(opacity);
}

void ProgressBar::SetColor(Color color) {
  Node::SetColor(color);
  if (sprite_) sprite_->SetColor(color);
}

void ProgressBar::Draw(Renderer& renderer) {
  if (!sprite_) return;
  const Rect whole = sprite_->GetTextureRect();
  const Rect part = GetFilledPart(whole.GetSize(), direction_, percentage_ / 100);
  // Texture rectangles run downward, so the cut is measured from the other side in y. For a
  // picture 100 high, filled to 25 from the bottom, the cut is 75 and its lowest quarter shows. A
  // flip mirrors the piece within its target, so the piece must then come from the opposite side.
  const Vec2 cut(sprite_->IsFlippedX() ? whole.width - part.MaxX() : part.x,
                 sprite_->IsFlippedY() ? part.y : whole.height - part.MaxY());
  renderer.Draw({.texture = sprite_->GetTexture(),
                 .source = {whole.GetOrigin() + cut, part.GetSize()},
                 .target = part,
                 .color = Premultiply(sprite_->GetColor(), sprite_->GetOpacity()),
                 .blend = sprite_->GetBlend(),
                 .flip_x = sprite_->IsFlippedX(),
                 .flip_y = sprite_->IsFlippedY()});
}

Action ProgressTo(float seconds, float percentage) {
  return TweenNode(seconds, [percentage](Node& node) {
    auto* bar = dynamic_cast<ProgressBar*>(&node);
    // The starting value is read once, when the node is handed over, not when ProgressTo is
    // called.
    return [bar, percentage, from = bar ? bar->GetPercentage() : 0](float t) {
      if (bar) bar->SetPercentage(Lerp(from, percentage, t));
    };
  });
}

}  // namespace engine
