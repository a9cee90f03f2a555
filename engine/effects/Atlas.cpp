/*
 * Reads atlas text line by line into a map of named regions. A line of one word sets the current
 * picture and registers it whole under its stem; a line of five cuts a named rectangle from that
 * picture. Order therefore matters, and a repeated name replaces the earlier region.
 */
#include "engine/effects/Atlas.h"

#include <cstdint>
#include <sstream>

#include "engine/effects/EffectFile.h"

namespace engine {
namespace {

// "parts/wing.png" -> "wing"
std::string Stem(const std::string& path) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
  const std::string file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

}  // namespace

std::optional<Atlas> Atlas::Parse(std::string_view bytes, std::string_view name) {
  return ParseEffect(name, [bytes] {
    Atlas atlas;
    std::string picture;
    std::istringstream lines{std::string(bytes)};
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line.substr(0, line.find('#')));
      std::string first;
      if (!(words >> first)) continue;
      if ((words >> std::ws).eof()) {
        picture = first;
        atlas.regions[Stem(picture)] = {picture, std::nullopt};
        continue;
      }
      std::int16_t x = 0, y = 0, width = 0, height = 0;
      // Numbers outside the 16-bit range fail to extract, so they are rejected here too.
      if (picture.empty() || !(words >> x >> y >> width >> height) || !(words >> std::ws).eof()) {
        throw MalformedEffect("bad line", line);
      }
      atlas.regions[first] = {picture, Rect(x, y, width, height)};
    }
    return atlas;
  });
}

}  // namespace engine
