/*
 * Draws a picture as a grid of nine pieces. The constructor takes the picture's own size as
 * content size, and Draw works out the grid anew from whatever the content size is by then.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The four lines that cut `length` into two caps and a middle. Caps shrink when they do not fit.
std::array<float, 4> Cuts(float length, float cap) {
  // With a cap of 30, a length of 100 is cut at 0, 30, 70 and 100. A length of 40 is cut at 0, 20,
  // 20 and 40, so the middle vanishes and the caps never overlap.
  cap = std::min(cap, length / 2);
  return {0, cap, length - cap, length};
}

}  // namespace

NineSlice::NineSlice(RefPtr<Texture> texture) : texture_(std::move(texture)) {
  SetAnchor(anchor::kCenter);
  if (texture_) SetContentSize(texture_->GetSize());
}

RefPtr<NineSlice> NineSlice::FromFile(std::string_view path) {
  RefPtr<Texture> texture = Director::Get().GetTextureCache().Load(path);
  return texture ? MakeRef<NineSlice>(std::move(texture)) : nullptr;
}

void NineSlice::Draw(Renderer& renderer) {
  if (!texture_) return;
  const Size cell = texture_->GetSize() * (1.0f / 3);
  const auto xs = Cuts(GetContentSize().width, cell.width);
  const auto ys = Cuts(GetContentSize().height, cell.height);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Target rows run upwards and source rows downwards, so row 0, the bottom one, takes the
      // third starting two cells down the picture.
      renderer.Draw({
          .texture = texture_,
          .source = {Vec2(cell.width * column, cell.height * (2 - row)), cell},
          .target = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
          .color = Premultiply(GetColor(), GetOpacity()),
      });
    }
  }
}

}  // namespace engine
