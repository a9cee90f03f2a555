// A node that shows a rectangle of a texture, anchored at its centre.
// An empty sprite is 0 x 0; one with a rectangle and no texture is a solid box of its colour.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct SpriteFrame;

class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(RefPtr<Texture> texture);
  // Texture rectangles are measured from the picture's top-left corner, downward.
  Sprite(RefPtr<Texture> texture, Rect rect);
  explicit Sprite(const SpriteFrame& frame);

  // Through the texture cache. Null when the image cannot be loaded.
  static RefPtr<Sprite> FromFile(std::string_view path);
  static RefPtr<Sprite> FromFile(std::string_view path, Rect rect);
  static RefPtr<Sprite> Box(Size size, Color color = kWhite);

  Texture* GetTexture() const { return texture_.get(); }
  // Shows the whole of the texture.
  void SetTexture(RefPtr<Texture> texture);
  Rect GetTextureRect() const { return rect_; }
  // Also sets the content size. Changing that size afterwards does not stretch the picture.
  void SetTextureRect(Rect rect);
  void SetFrame(const SpriteFrame& frame);

  // Flips mirror the picture in place and leave the children alone.
  bool IsFlippedX() const { return flipped_x_; }
  bool IsFlippedY() const { return flipped_y_; }
  void SetFlippedX(bool flipped) { flipped_x_ = flipped; }
  void SetFlippedY(bool flipped) { flipped_y_ = flipped; }
  Blend GetBlend() const { return blend_; }
  void SetBlend(Blend blend) { blend_ = blend; }

 protected:
  void Draw(Renderer& renderer) override;

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  Blend blend_;
  bool flipped_x_ = false;
  bool flipped_y_ = false;
};

}  // namespace engine
