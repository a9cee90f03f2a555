/*
 * Turns a map recipe into an isometric TMX map, its three tileset pictures and an overview
 * picture. ReadMapLine fills the recipe line by line, and PlanMap then returns a maker for each
 * file without painting anything yet. The makers share no state: each has its own copy of the
 * recipe and works out the grounds and the tile list again. They agree because PaintGrounds and
 * TilesOf depend on the recipe alone, and because the sheets and the XML compute the same tile
 * sizes and columns.
 */
#include "TileMaps.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "../server/SeasonGround.h"
#include "Canvas.h"
#include "Util.h"

namespace pack {
namespace {

using namespace standins::ground;

// The ground, in tileset order: its gid is its place + 1.
struct Terrain {
  const char* name;
  Color color;
};
// A ground number indexes this array directly, so its order has to follow the constants of
// SeasonGround.h, such as kForest. Moving an entry would change both the colours and the gids in
// the map.
constexpr std::array kTerrains{
    Terrain{"grass", Color::Rgb(0x5E8C3A)},    Terrain{"meadow", Color::Rgb(0x7A9A45)},
    Terrain{"forest", Color::Rgb(0x2F5A2A)},   Terrain{"hills", Color::Rgb(0x8A7A4E)},
    Terrain{"mountain", Color::Rgb(0x77727C)}, Terrain{"water", Color::Rgb(0x2E5E8E)},
    Terrain{"sand", Color::Rgb(0xC9B27A)},     Terrain{"grass2", Color::Rgb(0x557F35)},
};
constexpr int kGroundColumns = 4;
constexpr int kObjectColumns = 6;
constexpr int kLandmarkColumns = 4;

std::string Base64(std::string_view bytes) {
  // Base64 takes 4 characters for every 3 bytes begun, so 4 bytes need 8. EVP_EncodeBlock also
  // writes a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string Deflate(std::string_view bytes) {
  // compressBound gives the largest size the result can have. compress2 then sets length to the
  // size really used, and the string is cut to it; otherwise zero bytes would trail the data.
  uLongf length = compressBound(bytes.size());
  std::string packed(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9) != Z_OK) {
    throw std::runtime_error("cannot deflate a layer");
  }
  packed.resize(length);
  return packed;
}

// The cells run row by row, and each depends only on its place and the seed. The map and the
// overview both call this, so they show the same ground.
std::vector<int> PaintGrounds(const MapRecipe& recipe) {
  std::vector<int> cells(static_cast<size_t>(recipe.width) * recipe.height);
  for (int y = 0; y < recipe.height; ++y) {
    for (int x = 0; x < recipe.width; ++x)
      cells[x + y * recipe.width] = GroundOf(x, y, recipe.seed);
  }
  return cells;
}

// Only lays the path; the caller fills or strokes it next. The corners are the middles of the
// box's sides.
void Diamond(Canvas& canvas, Box box) {
  canvas.Polygon({box.At(0.5, 0), box.At(1, 0.5), box.At(0.5, 1), box.At(0, 0.5)});
}

void PaintGround(Canvas& canvas, Box box, int ground) {
  const Color color = kTerrains[ground].color;
  Diamond(canvas, box);
  canvas.Fill(box.At(0.5, 0), box.At(0.5, 1), {color.Lighter(0.12), color.Darker(0.12)});
  // The line is 1 wide, so insetting the path by half of that keeps it off the neighbouring tiles
  // of the sheet.
  Diamond(canvas, box.Inset(0.5));
  canvas.Stroke(color.Darker(0.25).Alpha(0.5), 1);
  // The centre is given as shares of the tile. The ellipse is twice as wide as it is high, like
  // the tile's default shape: a size of 5.76 in a tile 64 wide makes it 11.52 by 5.76.
  const auto blob = [&](double across, double down, double size, Color tone) {
    canvas.Ellipse(
        {box.x + box.width * across - size, box.y + box.height * down - size / 2, 2 * size, size});
    canvas.Fill(tone);
  };
  switch (ground) {
    case kForest:
      // Each tree is a dark blob with a smaller, lighter one painted a little higher on top of it,
      // so the dark one has to come first.
      for (const auto& [a, d] : {std::pair{0.35, 0.45}, {0.6, 0.35}, {0.55, 0.65}, {0.3, 0.62}}) {
        blob(a, d, box.width * 0.09, Color::Rgb(0x1C3D1A));
        blob(a, d - 0.08, box.width * 0.06, Color::Rgb(0x3E7A32));
      }
      break;
    case kHills: blob(0.45, 0.5, box.width * 0.16, color.Lighter(0.25)); break;
    case kMountain:
      canvas.Polygon({box.At(0.25, 0.7), box.At(0.5, 0.05), box.At(0.75, 0.7)});
      canvas.Fill(box.At(0.5, 0), box.At(0.5, 0.7), {kWhite, color.Darker(0.2)});
      break;
    case kWater: blob(0.5, 0.5, box.width * 0.12, color.Lighter(0.15).Alpha(0.6)); break;
    // The other grounds stay a plain shaded diamond.
    default: break;
  }
}

std::string PaintGroundSheet(const MapRecipe& recipe) {
  // Rounds up to whole rows: 8 grounds in 4 columns make 2. WriteMap gives the same sum as the
  // image's height, so the two have to change together.
  const int rows = (std::ssize(kTerrains) + kGroundColumns - 1) / kGroundColumns;
  Canvas canvas(kGroundColumns * recipe.tile_width, rows * recipe.tile_height);
  for (int i = 0; i < std::ssize(kTerrains); ++i) {
    PaintGround(canvas,
                {1.0 * (i % kGroundColumns) * recipe.tile_width,
                 1.0 * (i / kGroundColumns) * recipe.tile_height, 1.0 * recipe.tile_width,
                 1.0 * recipe.tile_height},
                i);
  }
  return canvas.Encode("ground.png");
}

// One tile of each level of each object, in recipe order, on the sheet of its layer.
struct ObjectTile {
  // Points into the recipe's objects, so the recipe must outlive the tile list and its objects
  // must not change meanwhile.
  const MapObject* object;
  int level;
};

// The order here is the tile's id. The painted sheet, the tileset's properties and the count that
// sets the landmarks' first gid all rely on it. An object with levels 1 to 5 takes five places in
// a row.
std::vector<ObjectTile> TilesOf(const MapRecipe& recipe, bool landmarks) {
  std::vector<ObjectTile> tiles;
  for (const MapObject& object : recipe.objects) {
    if (object.landmark != landmarks) continue;
    for (int level = object.first_level; level <= object.last_level; ++level) {
      tiles.push_back({&object, level});
    }
  }
  return tiles;
}

constexpr std::array kLevelColors{kBronze, kGrey, kGold, kSky, kPurple};

// An object tile covers `cells` x `cells` of the grid and rises one cell above them. A smaller
// object stands on the top cell of the tile's footprint, and its figure within that cell.
void PaintObject(Canvas& canvas, Box tile, const ObjectTile& entry, int cells, int footprint) {
  // With tiles of 64 by 32 and 2 cells, the tile is 128 by 96 and a cell is 64 by 32. A footprint
  // of 1 then gets the box at (32, 32), 64 by 32, which is the top cell of the 2 x 2 diamond; a
  // footprint of 2 gets all of it, from (0, 32).
  const double cell_w = tile.width / cells, cell_h = (tile.height) / (cells + 1);
  const Box ground{tile.x + (cells - footprint) * cell_w / 2, tile.y + cell_h, footprint * cell_w,
                   footprint * cell_h};
  // Landmarks and the "LORD" kind have one colour at every level. For the rest the five colours
  // repeat, so levels 1 and 6 are both bronze.
  const Color base = entry.object->landmark ? kStone
                     : entry.object->kind == "LORD"
                         ? kBrown
                         : kLevelColors[(entry.level - 1) % kLevelColors.size()];
  Diamond(canvas, ground);
  canvas.Fill(base.Darker(0.1).Alpha(0.85));
  Diamond(canvas, ground.Inset(2));
  canvas.Stroke(base.Lighter(0.3), 2);
  if (footprint < cells) {
    // The map finds a tap's object by the cell under it, so a figure that stood up into the cells
    // behind its own would not answer a tap on its head: it keeps to its own diamond.
    const double side = ground.height * 0.9;
    canvas.Emoji(entry.object->emoji, {ground.x + (ground.width - side) / 2,
                                       ground.y + (ground.height - side) / 2, side, side});
    return;
  }
  const double rise = cell_h * (footprint + 0.6);
  const Box picture{ground.x + ground.width * 0.15, ground.y + ground.height * 0.75 - rise,
                    ground.width * 0.7, rise};
  canvas.Emoji(entry.object->emoji, picture);
}

std::string PaintObjectSheet(const MapRecipe& recipe, bool landmarks) {
  const std::vector<ObjectTile> tiles = TilesOf(recipe, landmarks);
  const int columns = landmarks ? kLandmarkColumns : kObjectColumns;
  const int cells = landmarks ? 3 : 2;
  const int w = cells * recipe.tile_width, h = (cells + 1) * recipe.tile_height;
  // At least one row, so that a recipe without such objects still gets a picture of a real size;
  // its tileset names that image in any case.
  const int rows = std::max<int>(1, (std::ssize(tiles) + columns - 1) / columns);
  Canvas canvas(columns * w, rows * h);
  for (int i = 0; i < std::ssize(tiles); ++i) {
    // A landmark ignores its footprint. For other objects 0 counts as 1, and 3 or more as 2, the
    // most that their tile can hold.
    const int footprint = landmarks ? cells : std::clamp(tiles[i].object->footprint, 1, cells);
    PaintObject(canvas, {1.0 * (i % columns) * w, 1.0 * (i / columns) * h, 1.0 * w, 1.0 * h},
                tiles[i], cells, footprint);
  }
  return canvas.Encode("objects.png");
}

std::string PaintOverview(const MapRecipe& recipe) {
  Canvas canvas(recipe.overview_width, recipe.overview_height);
  canvas.Rounded(canvas.bounds(), 0);
  canvas.Fill(kNight);
  const std::vector<int> grounds = PaintGrounds(recipe);
  // A cell's width comes from the picture's width and its height from the tile's proportions. A
  // map of 100 x 100 in a picture of 1000 by 600 with a rise of 50 has cells of 10 by 5, and its
  // top corner at 600 - 50 - 500 = 50.
  const double cw = 1.0 * recipe.overview_width / recipe.width;
  const double ch = cw * recipe.tile_height / recipe.tile_width;
  const double map_top = recipe.overview_height - recipe.overview_rise - ch * recipe.height;
  for (int y = 0; y < recipe.height; ++y) {
    for (int x = 0; x < recipe.width; ++x) {
      // The cell (0, 0) is the top corner; x runs down to the right and y down to the left.
      const double left = cw / 2 * (recipe.width + x - y - 1);
      const double top = map_top + ch / 2 * (x + y);
      // Each diamond is half a pixel larger on every side, so that neighbours overlap and the dark
      // background does not shine through the seams.
      Diamond(canvas, {left - 0.5, top - 0.5, cw + 1, ch + 1});
      canvas.Fill(kTerrains[grounds[x + y * recipe.width]].color);
    }
  }
  return canvas.Encode(recipe.overview);
}

// A layer's data is one 32-bit gid for each cell, row by row, packed by zlib and then written as
// Base64. The two attributes of the data element tell a reader to undo these steps in reverse.
std::string EncodeLayer(std::string_view name, const MapRecipe& recipe,
                        const std::vector<uint32_t>& cells) {
  std::string bytes;
  bytes.reserve(cells.size() * 4);
  for (const uint32_t cell : cells) Append<uint32_t>(bytes, cell);
  return fmt::format(
      "  <layer name=\"{}\" width=\"{}\" height=\"{}\">\n"
      "    <data encoding=\"base64\" compression=\"zlib\">{}</data>\n  </layer>\n",
      name, recipe.width, recipe.height, Base64(Deflate(bytes)));
}

// Describes the sheet that PaintObjectSheet paints, so cells, columns and rows here must match the
// ones there. With tiles of 64 by 32 the offset is (-32, 32) for objects and (-64, 64) for
// landmarks.
std::string ObjectTileset(std::string_view name, uint32_t first_gid, const std::string& image,
                          const MapRecipe& recipe, bool landmarks) {
  const std::vector<ObjectTile> tiles = TilesOf(recipe, landmarks);
  const int columns = landmarks ? kLandmarkColumns : kObjectColumns;
  const int cells = landmarks ? 3 : 2;
  const int w = cells * recipe.tile_width, h = (cells + 1) * recipe.tile_height;
  const int rows = std::max<int>(1, (std::ssize(tiles) + columns - 1) / columns);
  // The picture's box is the footprint's, and one cell higher: its left edge lies half a tile
  // left of the cell's for each further cell, and its bottom that much lower.
  std::string xml = fmt::format(
      "  <tileset firstgid=\"{}\" name=\"{}\" tilewidth=\"{}\" tileheight=\"{}\" tilecount=\"{}\" "
      "columns=\"{}\">\n    <tileoffset x=\"{}\" y=\"{}\"/>\n"
      "    <image source=\"{}\" width=\"{}\" height=\"{}\"/>\n",
      first_gid, name, w, h, tiles.size(), columns, -(cells - 1) * recipe.tile_width / 2,
      (cells - 1) * recipe.tile_height, image, columns * w, rows * h);
  // The ids count from 0 within the tileset; the gid in a layer is the first gid plus the id.
  for (int i = 0; i < std::ssize(tiles); ++i) {
    xml += fmt::format(
        "    <tile id=\"{}\"><properties>\n"
        "      <property name=\"type_object\" value=\"{}\"/>\n"
        "      <property name=\"level\" type=\"int\" value=\"{}\"/>\n"
        "      <property name=\"pos\" type=\"int\" value=\"{}\"/>\n"
        "    </properties></tile>\n",
        i, tiles[i].object->kind, tiles[i].level, i);
  }
  return xml + "  </tileset>\n";
}

std::string WriteMap(const MapRecipe& recipe, const std::string& stem) {
  const std::vector<int> grounds = PaintGrounds(recipe);
  std::vector<uint32_t> background(grounds.begin(), grounds.end());
  // In a layer 0 means no tile, so every ground moves up by one to match the first gid of 1.
  for (uint32_t& cell : background) ++cell;
  const std::vector<uint32_t> empty(background.size(), 0);
  const uint32_t objects_gid = 1 + kTerrains.size();
  // The gid ranges follow each other without overlap: the grounds take 1 to 8, the objects start
  // at 9, and with 5 object tiles the landmarks start at 14.
  const uint32_t landmarks_gid = objects_gid + TilesOf(recipe, false).size();
  std::string xml = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<map version=\"1.0\" orientation=\"isometric\" renderorder=\"right-down\" width=\"{}\" "
      "height=\"{}\" tilewidth=\"{}\" tileheight=\"{}\">\n",
      recipe.width, recipe.height, recipe.tile_width, recipe.tile_height);
  xml += fmt::format(
      "  <tileset firstgid=\"1\" name=\"ground\" tilewidth=\"{}\" tileheight=\"{}\" "
      "tilecount=\"{}\" columns=\"{}\">\n    <image source=\"{}_ground.png\" width=\"{}\" "
      "height=\"{}\"/>\n  </tileset>\n",
      recipe.tile_width, recipe.tile_height, kTerrains.size(), kGroundColumns, stem,
      kGroundColumns * recipe.tile_width,
      (std::ssize(kTerrains) + kGroundColumns - 1) / kGroundColumns * recipe.tile_height);
  xml += ObjectTileset("objects", objects_gid, stem + "_objects.png", recipe, false);
  xml += ObjectTileset("landmarks", landmarks_gid, stem + "_landmarks.png", recipe, true);
  xml += EncodeLayer("background", recipe, background);
  // These layers are written with a full grid of zeros, so they exist in the map at its size but
  // show nothing.
  for (const char* layer : {"ObjectLayer1", "wonder", "castle"}) {
    xml += EncodeLayer(layer, recipe, empty);
  }
  return xml + "</map>\n";
}

int Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: an empty text, "12x" and a value too large for an int all
  // throw. A minus sign is accepted.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("{} is not a number", text));
  }
  return value;
}

std::pair<int, int> Pair(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  // A single number stands for both, so "5" is level 5 alone and "64" is a square size.
  if (at == text.npos) return {Number(text), Number(text)};
  return {Number(text.substr(0, at)), Number(text.substr(at + 1))};
}

}  // namespace

// The line must hold at least one word, as the first is read without a check; Loader skips blank
// lines before it calls this. A later size, tile, seed or overview line replaces an earlier one,
// while objects add up.
void ReadMapLine(MapRecipe& recipe, std::string_view line) {
  std::vector<std::string> words;
  for (const std::string& word : Split(line, ' ')) {
    // Several blanks in a row split into empty words, which would upset the counts below.
    if (!word.empty()) words.push_back(word);
  }
  const std::string& key = words[0];
  if (key == "size" && words.size() == 2) {
    std::tie(recipe.width, recipe.height) = Pair(words[1], 'x');
  } else if (key == "tile" && words.size() == 2) {
    std::tie(recipe.tile_width, recipe.tile_height) = Pair(words[1], 'x');
  } else if (key == "seed" && words.size() == 2) {
    recipe.seed = Number(words[1]);
  } else if (key == "overview" && (words.size() == 3 || words.size() == 4)) {
    recipe.overview = words[1];
    std::tie(recipe.overview_width, recipe.overview_height) = Pair(words[2], 'x');
    if (words.size() == 4) recipe.overview_rise = Number(words[3]);
  } else if ((key == "object" || key == "landmark") && (words.size() == 4 || words.size() == 5)) {
    MapObject object{.kind = words[1], .emoji = words[3], .landmark = key == "landmark"};
    std::tie(object.first_level, object.last_level) = Pair(words[2], '-');
    if (words.size() == 5) object.footprint = Number(words[4]);
    recipe.objects.push_back(object);
  } else {
    throw std::runtime_error("expected size, tile, seed, overview, object or landmark");
  }
}

MapFiles PlanMap(const std::string& resource, const MapRecipe& recipe) {
  // Checked here because no single line can show that the size line is absent. The overview also
  // divides by the width.
  if (recipe.width <= 0 || recipe.height <= 0) throw std::runtime_error(resource + ": no size");
  // "WorldMap/world.tmx" gives the folder "WorldMap/" and the stem "world". Without a slash, npos
  // + 1 wraps to 0 and the folder is empty.
  const std::string folder = resource.substr(0, resource.rfind('/') + 1);
  const std::string stem = resource.substr(folder.size(), resource.rfind('.') - folder.size());
  // Holds every field of the recipe that shapes the output, and leaves out where, so moving the
  // recipe file does not alter it. A new field that affects the pictures or the map has to be
  // added here. The files all carry the same key.
  std::string key =
      fmt::format("{}x{} {}x{} {} {} {}x{} {}", recipe.width, recipe.height, recipe.tile_width,
                  recipe.tile_height, recipe.seed, recipe.overview, recipe.overview_width,
                  recipe.overview_height, recipe.overview_rise);
  for (const MapObject& object : recipe.objects) {
    key += fmt::format("|{} {}-{} {} {} {}", object.kind, object.first_level, object.last_level,
                       object.emoji, object.landmark, object.footprint);
  }
  MapFiles plan;
  // The makers capture the recipe by value, since they may run after the caller's recipe is gone.
  // The map refers to its pictures by stem alone, so they have to lie in its own folder under
  // these names.
  plan.files[resource] = {key, [recipe, stem] { return WriteMap(recipe, stem); }};
  plan.files[folder + stem + "_ground.png"] = {key, [recipe] { return PaintGroundSheet(recipe); }};
  plan.files[folder + stem + "_objects.png"] = {
      key, [recipe] { return PaintObjectSheet(recipe, false); }};
  plan.files[folder + stem + "_landmarks.png"] = {
      key, [recipe] { return PaintObjectSheet(recipe, true); }};
  if (!recipe.overview.empty()) {
    // The overview's name is taken from the recipe as a full resource name, not one within the
    // map's folder.
    plan.files[recipe.overview] = {key, [recipe] { return PaintOverview(recipe); }};
  }
  return plan;
}

}  // namespace pack
