/*
 * Parses a map document into plain data and refuses all of it at the first bad tileset or layer.
 * Load hands the file's text to Parse, which checks the grid and then walks the root's children in
 * file order. Cell data comes as CSV or as base64, perhaps zlib-packed, and must give exactly as
 * many cells as the layer claims. The layers share one budget of cells, and the tilesets are
 * sorted at the end because FindTileset relies on it.
 */
#include "engine/tilemap/TmxFile.h"

#include <openssl/evp.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// The three high bits that mirror a tile in the file format. No picture here is mirrored, so they
// are dropped, except from the covered-cell mark, which has them all.
constexpr Gid kFlipBits = 0xE0000000;

// Cells are counted, and found, with an int.
constexpr int kMostCells = std::numeric_limits<int>::max();
static_assert(kMaxMapCells <= kMostCells);

bool IsWithinLimits(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxMapSide && height <= kMaxMapSide;
}

// 0x80000005 becomes 5. The covered mark has to be tested first, or the mask would turn it into
// 0x1FFFFFFF, an ordinary id.
Gid Clean(Gid gid) { return gid == kCoveredCell ? gid : gid & ~kFlipBits; }

std::string Text(const XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? text : "";
}

std::string Attribute(const XMLElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean += c;
  }
  // Whitespace is dropped before this test, because wrapped or indented text would otherwise upset
  // the count. Each four characters stand for three bytes.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string bytes(clean.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(clean.data()), std::ssize(clean));
  if (length < 0) return std::nullopt;
  // The decoder counts the padding as bytes.
  const auto padding = static_cast<int>(clean.size() - clean.find_last_not_of('=') - 1);
  bytes.resize(length - padding);
  return bytes;
}

// Deflate shrinks nothing to less than about a thousandth of it.
constexpr std::size_t kMostInflation = 1032;

std::optional<std::string> Inflate(const std::string& packed, std::size_t expected) {
  // A layer that claims more cells than its data could hold is not worth the memory.
  if (expected / kMostInflation > packed.size()) return std::nullopt;
  // A layer of 2048 by 2048 cells expects 16777216 bytes, so with fewer than 16256 packed bytes it
  // is refused before this buffer is allocated.
  std::string bytes(expected, '\0');
  uLongf length = expected;
  const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                reinterpret_cast<const Bytef*>(packed.data()), packed.size());
  // uncompress fails when the data would overrun the buffer, and sets length to the bytes written,
  // so a result that is too short is caught by the comparison.
  if (result != Z_OK || length != expected) return std::nullopt;
  return bytes;
}

std::optional<std::vector<Gid>> ReadCsv(std::string_view text, std::size_t count) {
  std::vector<Gid> cells;
  // Each cell takes a digit and a comma, whatever the count says.
  cells.reserve(std::min(count, text.size() / 2 + 1));
  const char* at = text.data();
  const char* end = at + text.size();
  // Separators are skipped in any number, so "1,2,\n3" gives three cells and a trailing comma adds
  // none. Any other character where a number should start is an error, as is a number that does
  // not fit 32 bits.
  while (at < end) {
    while (at < end && (*at == ',' || *at == ' ' || *at == '\n' || *at == '\r')) ++at;
    if (at == end) break;
    Gid gid = 0;
    const auto [next, error] = std::from_chars(at, end, gid);
    if (error != std::errc()) return std::nullopt;
    cells.push_back(Clean(gid));
    at = next;
  }
  if (cells.size() != count) return std::nullopt;
  return cells;
}

std::optional<std::vector<Gid>> ReadCells(const XMLElement* data, std::size_t count) {
  if (!data) return std::nullopt;
  const std::string encoding = Attribute(data, "encoding");
  const std::string compression = Attribute(data, "compression");
  if (encoding == "csv") return ReadCsv(Text(data), count);
  if (encoding != "base64") return std::nullopt;
  std::optional<std::string> bytes = DecodeBase64(Text(data));
  if (bytes && compression == "zlib") {
    bytes = Inflate(*bytes, count * 4);
  } else if (!compression.empty()) {
    return std::nullopt;
  }
  if (!bytes || bytes->size() != count * 4) return std::nullopt;
  std::vector<Gid> cells(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes->data() + i * 4);
    // Four bytes, lowest first: 05 00 00 80 reads as 0x80000005 and is cleaned to 5. The top byte
    // is cast before its shift because 0x80 << 24 does not fit an int.
    cells[i] = Clean(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<Gid>(b[3]) << 24));
  }
  return cells;
}

// The checks that can fail come before the first write to `map`, so a refused tileset leaves it
// unchanged.
bool ReadTileset(const XMLElement* element, std::string_view folder, TmxFile& map) {
  TmxTileset tileset;
  tileset.name = Attribute(element, "name");
  tileset.first_gid = element->UnsignedAttribute("firstgid", 1);
  tileset.tile_size = {element->IntAttribute("tilewidth"), element->IntAttribute("tileheight")};
  tileset.spacing = element->IntAttribute("spacing");
  tileset.margin = element->IntAttribute("margin");
  tileset.tile_count = element->IntAttribute("tilecount");
  if (const XMLElement* offset = element->FirstChildElement("tileoffset")) {
    tileset.offset = {offset->IntAttribute("x"), offset->IntAttribute("y")};
  }
  const XMLElement* image = element->FirstChildElement("image");
  if (!image || tileset.tile_size.IsEmpty() || tileset.first_gid == 0) return false;
  const std::string source = Attribute(image, "source");
  // A tileset's picture lies beside the map; the file does not get to name any other place.
  if (!FileSystem::IsContainedName(source)) return false;
  // Joined as is, so a folder that is not empty has to end in its separator.
  tileset.image = std::string(folder) + source;
  tileset.image_size = {image->IntAttribute("width"), image->IntAttribute("height")};
  // Without the file's word, as many as the picture's width holds; none when that is no number.
  const float step = tileset.tile_size.width + static_cast<float>(tileset.spacing);
  // A row of n tiles has n - 1 gaps, hence the one spacing added. A picture 200 wide with margin
  // 4, spacing 2 and tiles 64 wide gives (200 - 8 + 2) / 66 = 2.9, so 2 columns.
  const float fit = (tileset.image_size.width - 2.0f * static_cast<float>(tileset.margin) +
                     static_cast<float>(tileset.spacing)) /
                    step;
  // The range is tested before the cast, since turning a NaN or a float beyond int's range into an
  // int is undefined.
  tileset.columns = element->IntAttribute(
      "columns",
      step > 0 && fit >= 0 && fit < static_cast<float>(kMostCells) ? static_cast<int>(fit) : 0);
  for (const XMLElement* tile = element->FirstChildElement("tile"); tile;
       tile = tile->NextSiblingElement("tile")) {
    // Ids in the file count from the tileset's start: id 4 with first_gid 101 is stored under 105.
    // A tile element without properties still gets an empty entry, and a repeated name keeps its
    // last value.
    TileProperties& properties = map.properties[tileset.first_gid + tile->UnsignedAttribute("id")];
    const XMLElement* list = tile->FirstChildElement("properties");
    for (const XMLElement* property = list ? list->FirstChildElement("property") : nullptr;
         property; property = property->NextSiblingElement("property")) {
      properties[Attribute(property, "name")] = Attribute(property, "value");
    }
  }
  map.tilesets.push_back(std::move(tileset));
  return true;
}

// `cells_left` is what the map's limit leaves for this layer and those after it.
bool ReadLayer(const XMLElement* element, TmxFile& map, std::size_t& cells_left) {
  TmxLayer layer;
  layer.name = Attribute(element, "name");
  layer.width = element->IntAttribute("width", map.width);
  layer.height = element->IntAttribute("height", map.height);
  layer.visible = element->IntAttribute("visible", 1) != 0;
  layer.opacity = element->FloatAttribute("opacity", 1);
  if (!IsWithinLimits(layer.width, layer.height)) return false;
  const std::size_t count =
      static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
  if (count > cells_left) return false;
  cells_left -= count;
  std::optional<std::vector<Gid>> cells = ReadCells(element->FirstChildElement("data"), count);
  if (!cells) return false;
  layer.cells = std::move(*cells);
  map.layers.push_back(std::move(layer));
  return true;
}

}  // namespace

std::optional<TmxFile> TmxFile::Load(std::string_view path) {
  const std::optional<std::string> xml = FileSystem::Read(path);
  if (!xml) {
    Log::Warning("Tile map %s: no such file", path);
    return std::nullopt;
  }
  std::optional<TmxFile> map = Parse(*xml, FileSystem::DirectoryOf(path));
  if (!map) Log::Warning("Tile map %s: malformed", path);
  return map;
}

std::optional<TmxFile> TmxFile::Parse(std::string_view xml, std::string_view folder) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const XMLElement* root = document.FirstChildElement("map");
  if (!root) return std::nullopt;
  TmxFile map;
  const std::string orientation = Attribute(root, "orientation");
  if (orientation == "isometric") {
    map.orientation = Orientation::Isometric;
  } else if (orientation == "orthogonal") {
    map.orientation = Orientation::Orthogonal;
  } else {
    return std::nullopt;
  }
  map.width = root->IntAttribute("width");
  map.height = root->IntAttribute("height");
  map.tile_size = {root->IntAttribute("tilewidth"), root->IntAttribute("tileheight")};
  if (!IsWithinLimits(map.width, map.height) || map.tile_size.IsEmpty()) return std::nullopt;
  std::size_t cells_left = kMaxMapCells;
  // Direct children only: a layer nested in another element is not found, and elements of other
  // kinds are passed over.
  for (const XMLElement* element = root->FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    const std::string_view kind = element->Name();
    if (kind == "tileset" && !ReadTileset(element, folder, map)) return std::nullopt;
    if (kind == "layer" && !ReadLayer(element, map, cells_left)) return std::nullopt;
  }
  std::ranges::sort(map.tilesets, {}, &TmxTileset::first_gid);
  return map;
}

// The last tileset whose first_gid does not exceed gid wins, which needs the sorted order: with
// starts at 1 and 101, gid 105 falls in the second.
const TmxTileset* TmxFile::FindTileset(Gid gid) const {
  if (gid == kEmptyCell || gid == kCoveredCell) return nullptr;
  const TmxTileset* found = nullptr;
  for (const TmxTileset& tileset : tilesets) {
    if (tileset.first_gid <= gid) found = &tileset;
  }
  // With 50 tiles from 101, gid 150 is the last one and 151 gives null. When the file gives no
  // tile count, it is 0 and the upper end goes unchecked.
  if (found && found->tile_count > 0 && gid >= found->first_gid + found->tile_count) return nullptr;
  return found;
}

}  // namespace engine
