/*
 * Resolves the names that an effect uses into files and textures. A picture name is compared with
 * the built-in shapes first; a match is painted pixel by pixel on first use and kept in the
 * Director's texture cache under its own name. Other names go to that cache as a path, which
 * prefers the effect's directory.
 */
#include "engine/effects/EffectPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct Shape {
  std::string_view name;
  int size;
  // The coverage at a point of the square from -1 to 1; the caller clamps it.
  float (*coverage)(Vec2 point);
};

// The ring peaks at radius 0.86 and has faded to 0 at 0.74 and 0.98, just inside the square's
// edge.
constexpr Shape kShapes[] = {
    {"@glow", 64, [](Vec2 p) { return std::pow(std::max(0.f, 1 - p.Length()), 1.5f); }},
    {"@ring", 128, [](Vec2 p) { return 1 - std::abs(p.Length() - 0.86f) / 0.12f; }},
    {"@star", 64,
     [](Vec2 p) { return 3 * (1 - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y))); }},
    {"@box", 4, [](Vec2) { return 1.f; }},
};

Image Paint(const Shape& shape) {
  Image image(shape.size, shape.size);
  for (int y = 0; y < shape.size; ++y) {
    for (int x = 0; x < shape.size; ++x) {
      // Samples pixel centres: at size 4 the columns fall on -0.75, -0.25, 0.25 and 0.75,
      // symmetric about 0.
      const Vec2 point = Vec2(2 * x + 1, 2 * y + 1) / static_cast<float>(shape.size) - Vec2(1, 1);
      const float coverage = std::clamp(shape.coverage(point), 0.f, 1.f);
      image.At(x, y) = Premultiply(kWhite, static_cast<std::uint8_t>(coverage * 255));
    }
  }
  return image;
}

}  // namespace

std::string FindEffectFile(std::string_view directory, std::string_view name) {
  // No separator is added, so `directory` has to end with its own.
  std::string beside = std::string(directory).append(name);
  return FileSystem::Exists(beside) ? beside : std::string(name);
}

RefPtr<Texture> LoadEffectPicture(std::string_view directory, std::string_view name) {
  TextureCache& cache = Director::Get().GetTextureCache();
  const auto* shape = std::ranges::find(kShapes, name, &Shape::name);
  if (shape == std::end(kShapes)) return cache.Load(FindEffectFile(directory, name));

  if (!cache.Find(name)) {
    cache.Add(std::string(name), MakeRef<Texture>(Paint(*shape), std::string(name)));
  }
  return cache.Find(name);
}

}  // namespace engine
