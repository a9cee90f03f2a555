// What a tile map file says: its grid, its tilesets with the properties of their tiles, and the
// cells of its tile layers. Reading it builds no picture; the tile map node does that on demand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The value of a cell: 0 is empty, anything else a global tile id.
using Gid = std::uint32_t;
inline constexpr Gid kEmptyCell = 0;
// A cell covered by a larger object whose own tile lies in another cell. Its high bits are not
// read as the flip bits of the file format: the whole value is the mark.
inline constexpr Gid kCoveredCell = 0xFFFFFFFF;

// The properties of one tile, by name.
using TileProperties = std::map<std::string, std::string, std::less<>>;

struct TmxTileset {
  std::string name;
  Gid first_gid = 1;
  // In pixels; a tileset's tiles may be larger than the map's grid.
  Size tile_size;
  // Where its pictures are drawn from the cell's corner: x to the right, y down.
  Vec2 offset;
  int spacing = 0;
  int margin = 0;
  int columns = 0;
  int tile_count = 0;
  // As the file names it, resolved against the map file's folder.
  std::string image;
  Size image_size;
};

struct TmxLayer {
  std::string name;
  int width = 0;
  int height = 0;
  bool visible = true;
  float opacity = 1;
  // Row by row: cell (x, y) is at x + y * width.
  std::vector<Gid> cells;
};

// The game's largest map, the new world's, builds pictures only for the few chunks around the
// screen's centre, but holds every cell of every layer, four bytes each. A file may claim a map of
// any size in a few megabytes; one larger than these is refused before its cells are read. Sixteen
// times the side of the pack's season map (128 tiles), and four of its layers at that size: 64 MiB
// of cells.
inline constexpr int kMaxMapSide = 2048;
inline constexpr std::size_t kMaxMapCells = std::size_t{4} * kMaxMapSide * kMaxMapSide;

struct TmxFile {
  enum class Orientation { Orthogonal, Isometric };

  // Logs a warning and gives nothing when the file is missing or malformed, or larger than
  // kMaxMapSide a side or kMaxMapCells in all its layers.
  static std::optional<TmxFile> Load(std::string_view path);
  // `folder` is what image names are resolved against.
  static std::optional<TmxFile> Parse(std::string_view xml, std::string_view folder = {});

  Orientation orientation = Orientation::Isometric;
  int width = 0;
  int height = 0;
  Size tile_size;
  std::vector<TmxTileset> tilesets;
  // In file order, which is drawing order.
  std::vector<TmxLayer> layers;
  // Every tile that has properties, by global id.
  std::map<Gid, TileProperties> properties;

  // The tileset that a gid belongs to, or null for the two marks and unknown ids.
  const TmxTileset* FindTileset(Gid gid) const;
};

}  // namespace engine
