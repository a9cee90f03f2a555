// Names the parts of a skeleton: whole pictures, or rectangles of them.
// docs/resources.md has the format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

struct Atlas {
  struct Region {
    std::string picture;
    // From the picture's top-left corner; all of it when absent.
    std::optional<Rect> rect;
  };

  // Nothing, after a warning that calls the file `name`, when it is malformed.
  static std::optional<Atlas> Parse(std::string_view bytes, std::string_view name = {});

  std::map<std::string, Region, std::less<>> regions;
};

}  // namespace engine
