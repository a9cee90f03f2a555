// Isometric tile maps for the pack: a map file with its tilesets and an overview picture, made
// from a short recipe in a feature's maps/ folder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pack {

// A kind of object that the map's object layers can show: one tile for each level.
struct MapObject {
  std::string kind;
  int first_level = 1;
  int last_level = 1;
  std::string emoji;
  // Wonders and castles stand on layers of their own and are drawn larger.
  bool landmark = false;
  // Tiles a side that the object stands on, as the server's footprints give them; a landmark
  // fills its larger tile.
  int footprint = 1;
};

struct MapRecipe {
  std::string where;
  int width = 0;
  int height = 0;
  int tile_width = 64;
  int tile_height = 32;
  unsigned seed = 1;
  // The overview picture, when the recipe asks for one.
  std::string overview;
  int overview_width = 0;
  int overview_height = 0;
  // How far the map's south corner stands above the picture's foot; the map keeps its proportions
  // at the picture's width, and what rises past the picture's top is left off.
  int overview_rise = 0;
  std::vector<MapObject> objects;
};

// Reads one line of a recipe; throws on a bad one.
void ReadMapLine(MapRecipe& recipe, std::string_view line);

// What one recipe makes, by resource name: the map file, its tileset pictures, the overview.
struct MapFiles {
  struct File {
    std::string recipe;
    std::function<std::string()> make;
  };
  std::map<std::string, File> files;
};
MapFiles PlanMap(const std::string& resource, const MapRecipe& recipe);

}  // namespace pack
