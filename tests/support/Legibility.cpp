#include "support/Legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "animation/DesignSpace.h"
#include "engine/render/Image.h"
#include "support/Phone.h"

namespace support {
namespace {

// Of a colour, its relative luminance: each channel taken out of its gamma, weighed as the eye
// weighs it.
float Luminance(engine::Color colour) {
  const auto linear = [](std::uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

}  // namespace

engine::Color ColourAt(Phone& phone, engine::Vec2 point) {
  const engine::Image image = phone.Capture();
  // The canvas is the design's width across the screen, and as many points down as that scale
  // allows.
  const float scale = static_cast<float>(image.width) / static_cast<float>(kScreenWidth);
  const int x = std::clamp(static_cast<int>(point.x * scale), 0, image.width - 1);
  const int y = std::clamp(static_cast<int>(point.y * scale), 0, image.height - 1);
  return image.At(x, y).Rgb();
}

float Contrast(engine::Color a, engine::Color b) {
  const auto [darker, lighter] = std::minmax(Luminance(a), Luminance(b));
  return (lighter + 0.05f) / (darker + 0.05f);
}

}  // namespace support
