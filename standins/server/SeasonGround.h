// The ground of a tile map drawn from a seed: the pack paints it, and the development server keeps
// what it places on the season map off the sea.
#pragma once

#include <cmath>
#include <cstdint>

namespace standins::ground {

// In the ground tileset's order: a ground's gid is its place + 1.
enum Ground { kGrass, kMeadow, kForest, kHills, kMountain, kWater, kSand, kGrass2 };

// A number from 0 to 1 that is the same for the same cell and seed.
inline double Noise(int x, int y, unsigned seed) {
  uint32_t h = seed * 374761393u + static_cast<uint32_t>(x) * 668265263u +
               static_cast<uint32_t>(y) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth noise on a grid of `step` cells, in three octaves.
inline double Field(double x, double y, unsigned seed) {
  double sum = 0, weight = 0, amplitude = 1;
  for (double step = 24; step >= 6; step /= 2, amplitude /= 2) {
    const double gx = x / step, gy = y / step;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const auto at = [&](int dx, int dy) { return Noise(ix + dx, iy + dy, seed + unsigned(step)); };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    sum += amplitude * (top + (bottom - top) * sy);
    weight += amplitude;
  }
  return sum / weight;
}

inline Ground GroundOf(int x, int y, unsigned seed) {
  const double height = Field(x, y, seed);
  const double wet = Field(x + 1000, y + 1000, seed * 7 + 3);
  if (height < 0.32) return kWater;
  if (height < 0.36) return kSand;
  if (height > 0.74) return kMountain;
  if (height > 0.66) return kHills;
  if (wet > 0.60) return kForest;
  if (wet > 0.48) return kMeadow;
  return Noise(x, y, seed) < 0.5 ? kGrass : kGrass2;
}

}  // namespace standins::ground
