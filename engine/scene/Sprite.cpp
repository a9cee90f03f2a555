/*
 * Passes each choice of picture through SetTextureRect, so that the content size follows the
 * rectangle shown. The constructors and FromFile build on the same setters, and Draw hands the
 * resulting state to the renderer in one call.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { SetAnchor(anchor::kCenter); }

Sprite::Sprite(RefPtr<Texture> texture) : Sprite() { SetTexture(std::move(texture)); }

Sprite::Sprite(RefPtr<Texture> texture, Rect rect)
    : Sprite(SpriteFrame{std::move(texture), rect}) {}

Sprite::Sprite(const SpriteFrame& frame) : Sprite() { SetFrame(frame); }

RefPtr<Sprite> Sprite::FromFile(std::string_view path) {
  RefPtr<Texture> texture = Director::Get().GetTextureCache().Load(path);
  // Without this check a failed load would give an empty sprite instead of null.
  if (!texture) return nullptr;
  return MakeRef<Sprite>(std::move(texture));
}

RefPtr<Sprite> Sprite::FromFile(std::string_view path, Rect rect) {
  RefPtr<Sprite> sprite = FromFile(path);
  if (sprite) sprite->SetTextureRect(rect);
  return sprite;
}

RefPtr<Sprite> Sprite::Box(Size size, Color color) {
  auto box = MakeRef<Sprite>(nullptr, Rect(Vec2(), size));
  box->SetColor(color);
  return box;
}

void Sprite::SetTexture(RefPtr<Texture> texture) {
  texture_ = std::move(texture);
  // This replaces any earlier rectangle, so a caller who wants only part of a new texture must set
  // the rectangle afterwards.
  SetTextureRect({Vec2(), texture_ ? texture_->GetSize() : Size()});
}

void Sprite::SetTextureRect(Rect rect) {
  rect_ = rect;
  SetContentSize(rect.GetSize());
}

void Sprite::SetFrame(const SpriteFrame& frame) {
  // Assigned directly, since SetTexture would first size the sprite to the whole texture.
  texture_ = frame.texture;
  SetTextureRect(frame.rect);
}

void Sprite::Draw(Renderer& renderer) {
  renderer.Draw({.texture = texture_,
                 .source = rect_,
                 .target = {Vec2(), rect_.GetSize()},
                 .color = Premultiply(GetColor(), GetOpacity()),
                 .blend = blend_,
                 .flip_x = flipped_x_,
                 .flip_y = flipped_y_});
}

}  // namespace engine
