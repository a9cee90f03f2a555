/*
 * Draws a node into a new texture on each capture and hands it to a child sprite, which takes the
 * picture's size.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture() : sprite_(MakeRef<Sprite>()) { AddChild(sprite_); }

void RenderTexture::Capture(Node& node, Size size) {
  Renderer& renderer = Director::Get().GetRenderer();
  sprite_->SetTexture(MakeRef<Texture>(renderer.DrawToImage(size, [&] { node.Visit(renderer); })));
}

}  // namespace engine
