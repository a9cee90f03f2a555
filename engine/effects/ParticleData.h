// The description of a particle emitter, read from a property list.
// docs/resources.md has the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// The default one emits nothing.
struct ParticleData {
  // Each particle draws its own value from it.
  struct Range {
    float low = 0;
    float high = 0;
  };

  static constexpr float kForever = -1;

  // Nothing, after a warning that calls the file `name`, when it is malformed.
  static std::optional<ParticleData> Parse(std::string_view bytes, std::string_view name = {});

  std::string image = "@glow";
  Blend blend = blend::kAdd;
  float duration = 0;
  float rate = 0;
  int burst = 0;
  bool prewarm = false;
  Size area;
  Vec2 gravity;
  float drag = 0;
  Range life;
  Range angle{0, 360};
  Range radius;
  Range speed;
  Range size{32, 32};
  Range grow{1, 1};
  Range rotation;
  Range spin;
  // Spread evenly over a particle's life; never empty, not premultiplied.
  std::vector<Rgba> colors{{255, 255, 255, 255}, {255, 255, 255, 0}};
};

}  // namespace engine
