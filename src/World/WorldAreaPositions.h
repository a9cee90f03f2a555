// Where the encounters of each field stand: the positions file, which gives, by land, field and
// spawn position, a point of the field's picture.
#pragma once

#include <optional>
#include <string_view>

#include "animation/DesignSpace.h"

namespace engine {
class PropertyList;
}

inline constexpr std::string_view kWorldAreaPositionsFile = "Common/WorldAreaPos.plist";

// The key of a land in the file; any index but 1 to 4 is the coast's.
std::string_view WorldAreaPositionKey(int land_index);

// The point of the map's content, y up from its bottom, at which the spawn of that position
// stands; nothing when the file has no entry for it, or one that is no point of a picture.
std::optional<Point> FindSpawnPosition(const engine::PropertyList& file, int land_index,
                                       int field_index, int position);
