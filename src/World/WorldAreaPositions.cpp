#include "World/WorldAreaPositions.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/platform/PropertyList.h"

namespace {

constexpr std::array<std::string_view, 5> kKeys{"Beach", "Plain", "Desert", "Forest", "Mountain"};
// The picture is drawn half as large again, and its points are counted down from a line 80 above
// its bottom edge.
constexpr float kPictureScale = 1.5f;
constexpr float kBaseline = 944;
// Farther than any field's picture reaches: a number beyond it names no place on one.
constexpr float kFarthest = 1e6f;
constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();

const engine::PropertyList* Element(const engine::PropertyList& array, int index) {
  const auto& items = array.GetItems();
  if (array.GetKind() != engine::PropertyList::Kind::Array || index < 0 ||
      index >= static_cast<int>(items.size()))
    return nullptr;
  return &items[static_cast<size_t>(index)];
}

}  // namespace

std::string_view WorldAreaPositionKey(int land_index) {
  return land_index >= 1 && land_index < static_cast<int>(kKeys.size()) ? kKeys[land_index]
                                                                        : kKeys[0];
}

std::optional<Point> FindSpawnPosition(const engine::PropertyList& file, int land_index,
                                       int field_index, int position) {
  const engine::PropertyList* field = Element(file[WorldAreaPositionKey(land_index)], field_index);
  const engine::PropertyList* spot = field ? Element(*field, position) : nullptr;
  if (!spot) return std::nullopt;
  // A missing value, or one that is no number, is no entry: not the picture's corner.
  const float x = (*spot)["PosX"].AsFloat(kNoNumber);
  const float y = (*spot)["PosY"].AsFloat(kNoNumber);
  if (!(std::abs(x) < kFarthest && std::abs(y) < kFarthest)) return std::nullopt;
  return Point(std::trunc(x * kPictureScale), std::trunc((kBaseline - y) * kPictureScale));
}
