/*
 * Collects dots and draws them together as quads over one shared disc texture, each quad carrying
 * its dot's premultiplied colour. The disc is built at the first draw that has dots and is then
 * found in the director's texture cache; should the cache drop it, the next draw builds it again.
 */
#include "engine/scene/DotNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kDiscSize = 32;

constexpr std::string_view kDiscName = "@disc";

// A white disc with a soft pixel at its edge, kept with the director's textures.
Texture& GetDisc() {
  TextureCache& cache = Director::Get().GetTextureCache();
  if (Texture* disc = cache.Find(kDiscName)) return *disc;
  {
    Image image(kDiscSize, kDiscSize);
    constexpr float kRadius = kDiscSize / 2.0f;
    for (int y = 0; y < kDiscSize; ++y) {
      for (int x = 0; x < kDiscSize; ++x) {
        const float distance = std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius);
        // Distance is measured from the pixel's centre. Pixel (31, 16) lies about 15.51 from the
        // middle, so its cover is 0.49 and its alpha 125; nearer than 15 the cover is full, beyond
        // 16 it is zero.
        const float cover = std::clamp(kRadius - distance, 0.0f, 1.0f);
        image.At(x, y) = Premultiply(kWhite, static_cast<std::uint8_t>(std::lround(255 * cover)));
      }
    }
    cache.Add(std::string(kDiscName), MakeRef<Texture>(std::move(image)));
  }
  return *cache.Find(kDiscName);
}

}  // namespace

void DotNode::AddDottedLine(Vec2 from, Vec2 to, float spacing, const Dot& look) {
  const Vec2 along = to - from;
  const float length = along.Length();
  if (spacing <= 0 || length <= 0) return;
  // The fraction is cut off: length 10 at spacing 3 gives dots at 0, 3 and 6. Length 9 gives the
  // same three, with none on the end point itself.
  const int count = static_cast<int>(length / spacing);
  const Vec2 step = along / length * spacing;
  for (int k = 0; k < count; ++k) {
    Dot dot = look;
    dot.center = from + step * static_cast<float>(k);
    dots_.push_back(dot);
  }
}

void DotNode::Draw(Renderer& renderer) {
  if (dots_.empty()) return;
  std::vector<Quad> quads;
  quads.reserve(dots_.size());
  for (const Dot& dot : dots_) {
    // Alpha is clamped first so that the product fits a byte; 0.5 becomes 128.
    const Rgba color = Premultiply(
        dot.color, static_cast<std::uint8_t>(std::lround(255 * std::clamp(dot.alpha, 0.0f, 1.0f))));
    const Vec2 c = dot.center;
    const float r = dot.radius;
    // y is up while the picture's rows run down, so the lower corners take 1 as their second
    // texture coordinate.
    quads.push_back({{{{c.x - r, c.y - r}, {0, 1}, color},
                      {{c.x + r, c.y - r}, {1, 1}, color},
                      {{c.x - r, c.y + r}, {0, 0}, color},
                      {{c.x + r, c.y + r}, {1, 0}, color}}});
  }
  renderer.DrawQuads(&GetDisc(), blend::kNormal, quads);
}

}  // namespace engine
