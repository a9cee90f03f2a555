// An isometric tile map read from a map file: one TileLayer child for each of the file's tile
// layers, in the file's order. Its content is the box around the map's diamond.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TileLayer.h"

namespace engine {

class TileMap : public Node {
 public:
  // Null, after a warning, when the file is missing or malformed.
  static RefPtr<TileMap> FromFile(std::string_view path);
  explicit TileMap(TmxFile file);

  // In cells.
  Size GetMapSize() const;
  // In points.
  Size GetTileSize() const { return sheets_->file.tile_size; }
  // Null when the map has no layer of that name.
  TileLayer* GetLayer(std::string_view name) const;
  const std::vector<TileLayer*>& GetLayers() const { return layers_; }
  const std::map<Gid, TileProperties>& GetTileProperties() const {
    return sheets_->file.properties;
  }

 private:
  std::shared_ptr<const TileMapSheets> sheets_;
  std::vector<TileLayer*> layers_;
};

}  // namespace engine
