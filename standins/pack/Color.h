// A colour, and the one palette that the whole placeholder pack is painted from.
// Manifests name its members.
#pragma once

#include <cstdint>

namespace pack {

// Holds a colour as red, green, blue and alpha from 0 to 1, and derives new colours from it
// without changing it. Rgb turns 0xE0B04C into 224, 176 and 76, each divided by 255.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Rgb(uint32_t rgb) {
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
  }
  // Moves the channels the fraction `t` of the way to `to`: 0 changes nothing and 1 arrives. Alpha
  // stays this colour's own, whatever `to` has, so shades of a translucent colour are just as
  // translucent.
  constexpr Color Mix(Color to, double t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a};
  }
  // Heads for a slightly warm white, and Darker for a near black, so a `t` of 1 gives neither
  // kWhite nor kBlack.
  constexpr Color Lighter(double t) const { return Mix({1, 0.97, 0.9}, t); }
  constexpr Color Darker(double t) const { return Mix({0.02, 0.01, 0.03}, t); }
  constexpr Color Alpha(double alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kGold = Color::Rgb(0xE0B04C);
inline constexpr Color kBronze = Color::Rgb(0x96703C);
inline constexpr Color kRed = Color::Rgb(0x9E2B25);
inline constexpr Color kOrange = Color::Rgb(0xD9772B);
inline constexpr Color kYellow = Color::Rgb(0xF2D35B);
inline constexpr Color kGreen = Color::Rgb(0x4C8A3C);
inline constexpr Color kTeal = Color::Rgb(0x2B807C);
inline constexpr Color kBlue = Color::Rgb(0x325C9E);
inline constexpr Color kSky = Color::Rgb(0x72B4E0);
inline constexpr Color kPurple = Color::Rgb(0x6E3F9E);
inline constexpr Color kPink = Color::Rgb(0xC9608F);
inline constexpr Color kBrown = Color::Rgb(0x58402C);
inline constexpr Color kParchment = Color::Rgb(0xE8D7B0);
inline constexpr Color kStone = Color::Rgb(0x4A4654);
inline constexpr Color kGrey = Color::Rgb(0x8A888C);
inline constexpr Color kNight = Color::Rgb(0x241F2B);
inline constexpr Color kBlack = Color::Rgb(0x000000);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);

}  // namespace pack
