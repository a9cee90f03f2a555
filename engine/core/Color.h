// Colours of eight bits a channel, and the ways of blending them.
// Textures and vertex colours are premultiplied by alpha when they reach the blender.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  // From 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    // Each cast keeps the low eight bits: 0xFF8040 gives 255, 128 and 64, and bits above the
    // lowest 24 are dropped.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }

  constexpr bool operator==(const Color&) const = default;
};

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Drops the alpha without dividing by it, so premultiplied channels stay premultiplied.
  constexpr Color Rgb() const { return {r, g, b}; }
  constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr Rgba Premultiply(Color color, std::uint8_t alpha) {
  const auto scale = [alpha](int channel) {
    // Adding 127 rounds to the nearest: a channel of 10 at alpha 200 gives 2127 / 255 = 8, where
    // 2000 / 255 would give 7.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

enum class BlendFactor : std::uint8_t {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
  DstAlpha,
  OneMinusDstAlpha,
};

struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

namespace blend {
// The source is taken whole, as its alpha is already multiplied in.
inline constexpr Blend kNormal{};
inline constexpr Blend kAdd{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kAddByAlpha{BlendFactor::SrcAlpha, BlendFactor::One};
// An opaque source gives the product of both colours; a fully transparent premultiplied one, being
// all zeros, leaves the destination as it was.
inline constexpr Blend kMultiply{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
}  // namespace blend

}  // namespace engine
