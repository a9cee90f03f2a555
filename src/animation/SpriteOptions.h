// How a frame is turned into a sprite. Name only what differs: {.z = 5, .scale = 0.7f}.
// Colours here are words 0xRRGGBBAA, as in the animation files.
#pragma once

#include <cstdint>

#include "animation/DesignSpace.h"
#include "engine/core/Color.h"

using ColorWord = uint32_t;

// Leaves every part the tint and opacity it has in the file. So does 0.
inline constexpr ColorWord kAsStored = 0xFFFFFFFF;

constexpr ColorWord ToColorWord(engine::Color color, uint8_t opacity = 255) {
  return ColorWord{color.r} << 24 | ColorWord{color.g} << 16 | ColorWord{color.b} << 8 | opacity;
}
constexpr engine::Color TintOf(ColorWord color) {
  return {static_cast<uint8_t>(color >> 24), static_cast<uint8_t>(color >> 16),
          static_cast<uint8_t>(color >> 8)};
}
constexpr uint8_t OpacityOf(ColorWord color) { return static_cast<uint8_t>(color); }

enum class Mirror {
  Horizontal = 0,
  None = 1,
  Vertical = 2,
  Both = 3,
  Unflipped = 4,  // As None, and the parts' own flips are ignored too.
};

namespace sprite_flags {
inline constexpr uint32_t kFlipX = 0x1000;  // Each part in its place, unlike Mirror.
inline constexpr uint32_t kFlipY = 0x2000;
inline constexpr uint32_t kFlipBoth = 0x4000;
inline constexpr uint32_t kRotate = 0x8000;  // Turns the parts about the origin by `rotation`.
inline constexpr uint32_t kBlendAdd = 0x10000;
inline constexpr uint32_t kBlendNormal = 0x20000;
inline constexpr uint32_t kBlendMultiply = 0x40000;
inline constexpr uint32_t kUnscaledOffsets = 0x400000;
}  // namespace sprite_flags

struct SpriteOptions {
  int z = 0;  // In the parent, for the functions that attach the sprite.
  Scale scale{};
  ColorWord color = kAsStored;
  Mirror mirror = Mirror::None;
  uint32_t flags = 0;
  int rotation = 0;
  int part_z = 0;  // Of the parts inside the frame sprite.
};

// The size to which a gauge's parts are cut.
struct Clip {
  static constexpr int kWhole = -1;

  int width = kWhole;
  int height = kWhole;
};
