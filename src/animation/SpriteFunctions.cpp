/*
 * Builds sprites from animation files, attaches them to parents, and recolours, fades and scales
 * them as whole frames. The additions to a layer place a child by canvas point, while the
 * additions to a parent go through SpriteAddNode, which converts the point and picks the z-order.
 * Colour and blend reach down the whole tree of sprites, but opacity stops at the direct children.
 * SpriteChangeAlphaTo only starts a fade; a caller that wants the faded sprite hidden must go on
 * polling SpriteChangeAlphaVisible.
 */
#include "animation/SpriteFunctions.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Sprite;

constexpr float kFlashSeconds = 0.2f;

// Reads the z-order of the last child, with 0 as the floor: a last child at 7 gives 7, one at -3
// gives 0.
int TopZ(const Node& parent) {
  const auto& children = parent.GetChildren();
  return children.empty() ? 0 : std::max(children.back()->GetZOrder(), 0);
}

template <typename Visit>
void ForEachSprite(Node* node, const Visit& visit) {
  // The cast also yields null for a null node, which ends the walk. A child that is no sprite is
  // skipped with all that hangs below it.
  auto* sprite = dynamic_cast<Sprite*>(node);
  if (!sprite) return;
  visit(*sprite);
  for (const auto& child : sprite->GetChildren()) ForEachSprite(child, visit);
}

int LargestChild(const Node* sprite, float engine::Size::* side) {
  if (!sprite) return 0;
  // With children the search starts at 0, so the parent's own size does not count.
  float largest = sprite->GetChildren().empty() ? sprite->GetContentSize().*side : 0;
  for (const auto& child : sprite->GetChildren()) {
    largest = std::max(largest, child->GetContentSize().*side);
  }
  return static_cast<int>(largest);
}

}  // namespace

Sprite* LayerAddSprite(Node* layer, const AniFileData* file, Frame frame, Point at,
                       const SpriteOptions& options) {
  if (!layer || !file) return nullptr;
  SpriteOptions with_parts = options;
  with_parts.part_z = options.z;
  return layer->AddChild(file->SpriteAdd(frame, at, with_parts), options.z);
}

void LayerAddSprite(Node* layer, RefPtr<Sprite> sprite, Point at, int z, int tag) {
  if (!layer || !sprite) return;
  sprite->SetAnchor(engine::anchor::kTopLeft);
  sprite->SetPosition(ToEngine(at));
  layer->AddChild(sprite, z, tag);
}

void SpriteAddNode(Node* parent, RefPtr<Node> child, Point at, ChildZ z) {
  if (!parent || !child) return;
  child->SetPosition(ToEngine(*parent, at));
  parent->AddChild(child, z.value_or(TopZ(*parent)));
}

void SpriteAddSprite(Node* parent, RefPtr<Sprite> child, Point at, ChildZ z, int tag) {
  if (child) child->SetTag(tag);
  SpriteAddNode(parent, std::move(child), at, z);
}

Sprite* SpriteAddSprite(Node* parent, const AniFileData* file, Frame frame, Point at,
                        const SpriteOptions& options) {
  if (!parent || !file) return nullptr;
  const RefPtr<Sprite> child = file->SpriteAdd(frame, {}, options);
  // A z of 0 in the options counts as none given and puts the child on top.
  SpriteAddNode(parent, child, at, options.z != 0 ? ChildZ(options.z) : std::nullopt);
  return child.get();
}

void SpriteDelSprite(Node* parent, int tag) {
  if (!parent) return;
  // Walks a copy of the list, because RemoveChild changes the parent's own list during the loop.
  for (const auto children = parent->GetChildren(); Node * child : children) {
    if (child->GetTag() == tag && dynamic_cast<Sprite*>(child)) parent->RemoveChild(child);
  }
}

void SpriteChangeColor(Node* sprite, ColorWord color) {
  ForEachSprite(sprite, [color](Sprite& each) { each.SetColor(TintOf(color)); });
}

void SpriteChangeBlend(Node* sprite) {
  ForEachSprite(sprite, [](Sprite& each) { each.SetBlend(engine::blend::kAddByAlpha); });
}

void SpriteChangeAlpha(Node* sprite, int opacity) {
  if (!sprite) return;
  const auto level = static_cast<uint8_t>(opacity);
  if (sprite->GetChildren().empty()) sprite->SetOpacity(level);
  for (const auto& child : sprite->GetChildren()) child->SetOpacity(level);
  sprite->SetVisible(opacity != 0);
}

engine::Action Delayed(float delay, engine::Action action) {
  return delay > 0 ? engine::Sequence(engine::Delay(delay), std::move(action)) : action;
}

void SpriteChangeAlphaTo(Node* sprite, int opacity, Timing timing) {
  if (!sprite) return;
  // A sprite hidden at 0 must be shown first, or its fade in would not be seen.
  if (opacity != 0) sprite->SetVisible(true);
  const engine::Action fade =
      Delayed(timing.delay, engine::FadeTo(timing.duration, static_cast<uint8_t>(opacity)));
  for (const auto& child : sprite->GetChildren()) child->Run(fade);
  sprite->Run(fade);
}

bool SpriteChangeAlphaVisible(Node* sprite, int target) {
  if (!sprite) return false;
  const int opacity = GetFadedAlpha(sprite);
  if (opacity != target) {
    sprite->SetVisible(true);
    return false;
  }
  if (opacity == 0) sprite->SetVisible(false);
  return true;
}

// The first child speaks for all, since the fades here give each child the same level.
int GetSpriteAlpha(const Node* sprite) {
  return sprite && !sprite->GetChildren().empty() ? sprite->GetChildren().front()->GetOpacity() : 0;
}

int GetFadedAlpha(const Node* sprite) {
  if (!sprite) return 0;
  return sprite->GetChildren().empty() ? sprite->GetOpacity() : GetSpriteAlpha(sprite);
}

void SpriteFlash(Node* sprite) {
  SpriteChangeAlpha(sprite, 255);
  SpriteChangeAlphaTo(sprite, 0, {.duration = kFlashSeconds});
}

void SpriteSetScaleTo(Node* sprite, float from, float to, Timing timing, bool bounce) {
  if (!sprite) return;
  // Set at once, so the sprite already stands at `from` while the delay runs.
  sprite->SetScale(from);
  const engine::Action scale = engine::ScaleTo(timing.duration, to);
  sprite->Run(Delayed(timing.delay, bounce ? engine::EaseBounceOut(scale) : scale));
}

int GetSpriteChildWidth(const Node* sprite) { return LargestChild(sprite, &engine::Size::width); }

int GetSpriteChildHeight(const Node* sprite) { return LargestChild(sprite, &engine::Size::height); }
