// The picture of an object of the new world's map as the map's windows show it: the map's own
// picture of its kind, with a plate and a caption under it, or a wonder alone and larger.
#pragma once

#include <string_view>

#include "animation/DesignSpace.h"
#include "animation/Frame.h"

namespace engine {
class Node;
}
class SvTileMap;

struct MapObjectPicture {
  std::string_view kind;
  int level = 0;  // 0 for the first picture of the kind, whatever its level.
  std::string_view caption;
  Frame plate;              // Of the common window file.
  int caption_width = 190;  // Inside the plate.
};

// Centred on `at`. A kind of which the map has no picture shows only its plate and caption.
void AddMapObjectPicture(engine::Node* layer, const SvTileMap& map, const MapObjectPicture& object,
                         Point at);
