// A picture in memory: premultiplied RGBA pixels, row by row from the top.
// engine/backend/ImageCodec.h reads and writes the file formats.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Image {
  Image() = default;
  Image(int image_width, int image_height, Rgba fill = {})
      : width(image_width),
        height(image_height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  bool IsEmpty() const { return pixels.empty(); }
  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

}  // namespace engine
