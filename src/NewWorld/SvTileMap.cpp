/*
 * Draws the server's map objects as tiles and labels on a TMX map, and converts between positions
 * and tiles. setOptions comes first: it supplies the footprint of each kind, which drawing,
 * removal, touch tests and centre positions all look up through getObjectOption. SetObjectTile
 * chooses a layer by kind and a tile by its properties, fills the footprint, and hangs a label on
 * a separate node above the map. A label's tag is the index of its object's first cell on the
 * ground layer, and that tag is the only link between the two. Without a loaded map the sizes are
 * empty and nothing is drawn.
 */
#include "NewWorld/SvTileMap.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "Common/Models/GameController.h"
#include "Common/Widgets/Labels.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::Gid;
using engine::TileLayer;
using engine::Vec2;

namespace {

// These names and the property keys below must match the map file exactly: objects whose layer or
// tile is not found are not drawn.
constexpr std::string_view kBackground = "background";
constexpr std::string_view kObjectLayer = "ObjectLayer1";
constexpr std::string_view kWonderLayer = "wonder";
constexpr std::string_view kCastleLayer = "castle";
constexpr std::string_view kTypeObject = "type_object";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kPos = "pos";

// A statue's tiles stop at this level.
constexpr int kTopStatueLevel = 2;

constexpr Frame kLevelBadge{111, 6};
constexpr Frame kNamePlate{111, 3};
constexpr Frame kLegionPlate{0, 6};   // Of the battlefield art: for level 2.
constexpr Frame kCouncilPlate{0, 7};  // And for level 3.
constexpr Frame kOwnerMark{0, 0};     // Of the language art.
constexpr float kLevelScale = 0.6f;
constexpr float kPlateScale = 0.55f;
constexpr float kOwnerPlateScale = 0.8f;
constexpr float kLabelGap = 10;
constexpr Point kOwnerPlateAt{0, -130};
constexpr Point kOwnerMarkAt{0, -170};
constexpr TextStyle kLabel{.size = 30, .align = Align::Center, .z = 40};
constexpr TextStyle kOwnerName{.size = 31, .align = Align::Center, .z = 40};
constexpr Point kLabelAt{0, 19};
constexpr Point kOwnerNameAt{0, 20};
constexpr Color kAllyColor{59, 170, 236};
constexpr Color kOwnColor{0, 255, 0};

// A missing property and a text that is not a number both read as 0, so a tile without a level
// counts as level 0.
int PropertyNumber(const engine::TileProperties& properties, std::string_view name) {
  const auto found = properties.find(name);
  if (found == properties.end()) return 0;
  return std::atoi(found->second.c_str());
}

bool HasKind(const engine::TileProperties& properties, std::string_view kind) {
  const auto found = properties.find(kTypeObject);
  return found != properties.end() && found->second == kind;
}

// The player's own name is tested before the ally flag, so own objects are green even when is_ally
// is set.
Color NameColor(const MsgWorldMapObject& object) {
  if (object.name == Game().lord().name) return kOwnColor;
  return object.is_ally ? kAllyColor : palette::kWhite;
}

}  // namespace

// This and the castle test look for a part of the name, so one word covers a whole family of
// kinds; the levelled kinds below are compared in full.
bool IsWonderKind(std::string_view kind) { return kind.find("WONDER") != kind.npos; }
bool IsCastleKind(std::string_view kind) { return kind.find("CASTLE") != kind.npos; }
bool IsLevelledKind(std::string_view kind) {
  return kind == g_api_constants.MAP_OBJECT_RES_GOLD ||
         kind == g_api_constants.MAP_OBJECT_RES_FOOD || kind == g_api_constants.MAP_OBJECT_INVADER;
}

// The two art files are kept as plain pointers and must outlive the map. The label node is created
// even when the map file fails to load, so the code that uses it needs no null check. It stands at
// z 1, above the tiles at 0.
SvTileMap::SvTileMap(std::string_view map_file, engine::Node* parent,
                     const AniFileData* language_art, const AniFileData* battlefield_art)
    : map_(engine::TileMap::FromFile(map_file)),
      language_art_(language_art),
      battlefield_art_(battlefield_art),
      objects_(engine::MakeRef<engine::Node>()) {
  ENGINE_ASSERT(map_, "cann't find tmx file");
  if (map_) {
    parent->AddChild(map_, 0);
    background_ = map_->GetLayer(kBackground);
    objects_layer_ = map_->GetLayer(kObjectLayer);
    ENGINE_ASSERT(background_, "cann't find background layer");
  }
  parent->AddChild(objects_, 1);
}

// The parent holds both nodes too, so they would stay on the screen if they were not taken off it
// here.
SvTileMap::~SvTileMap() {
  if (map_) map_->RemoveFromParent();
  objects_->RemoveFromParent();
}

engine::Size SvTileMap::getContentSize() const {
  return map_ ? map_->GetContentSize() : engine::Size();
}

engine::Size SvTileMap::getTileSize() const { return map_ ? map_->GetTileSize() : engine::Size(); }

engine::Size SvTileMap::getMapSize() const { return map_ ? map_->GetMapSize() : engine::Size(); }

// Options smaller than one tile or larger than the map are dropped here, so a stored footprint
// lies between 1 x 1 and the map's size. With no map loaded the size is empty and every option is
// dropped.
void SvTileMap::setOptions(std::vector<MsgWorldMapOption> options) {
  const engine::Size size = getMapSize();
  std::erase_if(options, [&](const MsgWorldMapOption& option) {
    return option.width < 1 || option.height < 1 || static_cast<float>(option.width) > size.width ||
           static_cast<float>(option.height) > size.height;
  });
  options_ = std::move(options);
}

// A kind without an option of its own borrows the first one in the list, and with an empty list it
// is taken as a single tile. The caller therefore gets a usable footprint in each case.
MsgWorldMapOption SvTileMap::getObjectOption(const MsgWorldMapObject& object) const {
  for (const MsgWorldMapOption& option : options_) {
    if (option.type == object.type_object) return option;
  }
  engine::Log::Debug("No matching type_object in m_vOption");
  if (options_.empty()) {
    MsgWorldMapOption single;
    single.width = 1;
    single.height = 1;
    return single;
  }
  return options_.front();
}

TileLayer* SvTileMap::_LayerOf(const MsgWorldMapObject& object) const {
  if (!map_) return nullptr;
  if (IsWonderKind(object.type_object)) return map_->GetLayer(kWonderLayer);
  if (IsCastleKind(object.type_object)) return map_->GetLayer(kCastleLayer);
  return objects_layer_;
}

// Picks the tile whose properties suit the object, or kEmptyCell when none does.
Gid SvTileMap::_FindGid(const TileLayer& layer, const MsgWorldMapObject& object) const {
  const std::string& kind = object.type_object;
  // On the wonder and castle layers the level is ignored and the first tile of the kind is taken.
  const bool any_level = &layer != objects_layer_;
  Gid found = engine::kEmptyCell;
  for (const auto& [gid, properties] : layer.GetTileProperties()) {
    if (!HasKind(properties, kind)) continue;
    const int level = PropertyNumber(properties, kLevel);
    if (any_level) return gid;
    if (IsLevelledKind(kind) && level != object.building_level) continue;
    // Statues above the top level share its tile: building_level 5 gives min(5, 2) = 2, so the
    // tile marked level 2 is used.
    if (kind == g_api_constants.MAP_OBJECT_STATUE &&
        level != std::min(object.building_level, kTopStatueLevel)) {
      continue;
    }
    found = gid;  // The last one that qualifies.
  }
  return found;
}

// The footprint must lie wholly inside both the map and the ground layer. On a map 100 tiles wide,
// an object 3 wide fits at x = 97, where right is 100, but not at x = 98.
bool SvTileMap::_FitsOnMap(const MsgWorldMapObject& object, const MsgWorldMapOption& option) const {
  if (!background_) return false;
  const engine::Size size = getMapSize();
  // Wide enough that a reply's largest place cannot overflow.
  const std::int64_t right = std::int64_t{object.x} + option.width;
  const std::int64_t bottom = std::int64_t{object.y} + option.height;
  // On the ground as well, since an object's tag is the index of its first cell there.
  return object.x >= 0 && object.y >= 0 && option.width >= 1 && option.height >= 1 &&
         right <= size.width && bottom <= size.height && right <= background_->GetLayerWidth() &&
         bottom <= background_->GetLayerHeight();
}

// Cells are counted row by row: on ground 100 cells wide, the cell (3, 2) has tag 203. The tag is
// unique only for cells inside the layer, which _FitsOnMap has checked before SetObjectTile and
// RemoveObjectTile use it.
int SvTileMap::_TagOf(int x, int y) const {
  return x + y * (background_ ? background_->GetLayerWidth() : 0);
}

void SvTileMap::SetObjectTile(const MsgWorldMapObject& object) {
  TileLayer* layer = _LayerOf(object);
  if (!layer || !background_) return;
  const MsgWorldMapOption option = getObjectOption(object);
  // A server's place that would run off the map is not drawn, rather than drawn cut.
  if (!_FitsOnMap(object, option)) return;
  const Gid gid = _FindGid(*layer, object);
  if (gid == engine::kEmptyCell) {
    engine::Log::Debug("Couldn't find %s in tile properties", object.type_object);
    return;
  }
  // An unchanged tile is left alone together with its label. A new name or owner therefore shows
  // only after RemoveObjectTile has emptied the cell.
  if (layer->GetGid(object.x, object.y) == gid) return;

  // The object's own cell holds the picture and the rest of the footprint is marked as covered.
  // FindObjecCoordAt can then tell a touch on any part of the object from one on bare ground.
  layer->SetTile(gid, object.x, object.y);
  for (int i = 0; i < option.width; ++i) {
    for (int j = 0; j < option.height; ++j) {
      if (i != 0 || j != 0) layer->SetTile(engine::kCoveredCell, object.x + i, object.y + j);
    }
  }
  // A changed tile takes its label with it, so that one tag never has two.
  objects_->RemoveChildByTag(_TagOf(object.x, object.y));
  // Wonders and castles lie on other layers and so get no label, and neither do statues.
  if (layer == objects_layer_ && object.type_object != g_api_constants.MAP_OBJECT_STATUE) {
    _AddLabel(object, option);
  }
}

void SvTileMap::_AddLabel(const MsgWorldMapObject& object, const MsgWorldMapOption& option) {
  const engine::Size tile = getTileSize();
  // The label hangs from the middle of the first tile's width and drops one tile height for each
  // further row. With tiles of 128 x 64 and an object 2 high, that is 64 to the right and 64 down.
  const Vec2 anchor = getPositionAt({object.x, object.y}) +
                      Vec2(tile.width / 2, -(option.height - 1) * tile.height);
  const AniFileData* common = GetAniFile(AniFile::WindowCommon);
  const bool levelled = IsLevelledKind(object.type_object);
  engine::RefPtr<engine::Sprite> label;
  if (levelled) {
    label = common ? common->CreateSprite(kLevelBadge) : nullptr;
    if (!label) return;
    label->SetScale(kLevelScale);
    label->SetPosition(anchor + Vec2(0, kLabelGap));
    CreateSvLabelExSpr(label.get(), fmt::format("{}", object.building_level), kLabelAt, kLabel);
  } else {
    // Levels 2 and 3 take their plates from the battlefield art, so without that art these objects
    // have no label; other levels use the common plate.
    const AniFileData* file =
        object.building_level == 2 || object.building_level == 3 ? battlefield_art_ : common;
    const Frame frame = object.building_level == 2   ? kLegionPlate
                        : object.building_level == 3 ? kCouncilPlate
                                                     : kNamePlate;
    label = file ? file->CreateSprite(frame) : nullptr;
    if (!label) return;
    label->SetScale(kPlateScale);
    label->SetPosition(anchor - Vec2(0, kLabelGap));
    CreateSvLabelExSpr(label.get(), object.name, kLabelAt, kLabel.Colored(NameColor(object)));
  }
  label->SetAnchor(engine::anchor::kCenter);
  // The owner's plate and mark are attached to the badge and not to objects_, so removing or
  // hiding the one tagged node takes them along.
  if (levelled && !object.name.empty()) {
    // Whose the pot or the invader is.
    engine::Sprite* plate = SpriteAddSprite(label.get(), common, kNamePlate, kOwnerPlateAt,
                                            {.scale = kOwnerPlateScale});
    CreateSvLabelExSpr(plate, object.name, kOwnerNameAt, kOwnerName.Colored(NameColor(object)));
    SpriteAddSprite(label.get(), language_art_, kOwnerMark, kOwnerMarkAt, {.z = 1});
  }
  objects_->AddChild(label, 0, _TagOf(object.x, object.y));
}

// The footprint comes from the object passed in, not from what was drawn, so the caller passes the
// object as it was drawn to clear all its cells.
void SvTileMap::RemoveObjectTile(const MsgWorldMapObject& object) {
  if (!map_ || !background_) return;
  const MsgWorldMapOption option = getObjectOption(object);
  if (!_FitsOnMap(object, option)) return;
  for (TileLayer* layer : map_->GetLayers()) {
    // Every layer but the ground is cleared, so the cells are emptied whichever layer the object
    // was drawn on.
    if (layer == background_) continue;
    for (int i = 0; i < option.width; ++i) {
      for (int j = 0; j < option.height; ++j) {
        layer->SetTile(engine::kEmptyCell, object.x + i, object.y + j);
      }
    }
  }
  objects_->RemoveChildByTag(_TagOf(object.x, object.y));
}

Vec2 SvTileMap::getPositionAt(Vec2 tile) const {
  return background_ ? background_->PositionAt(tile) : Vec2();
}

// The footprint runs from the object's tile down the screen, to the right along x and to the left
// along y: its middle lies half its width down-right and half its height down-left of the top
// corner of the object's tile. For a 2 x 2 object that is the bottom corner of the object's tile;
// a single tile's middle is higher, a 3 x 3 footprint's lower.
Vec2 SvTileMap::getObjectCenterPosition(const MsgWorldMapObject& object) const {
  const MsgWorldMapOption option = getObjectOption(object);
  const engine::Size tile = getTileSize();
  // Measured from the lower-left corner of the tile's box, with tiles of 128 x 64: a 1 x 1 object
  // gives (64, 32), a 2 x 2 gives (64, 0), and a 3 x 1, where across is 1 and down is 2, gives
  // (128, 0).
  const float across = static_cast<float>(option.width - option.height) / 2;
  const float down = static_cast<float>(option.width + option.height) / 2;
  return getPositionAt({object.x, object.y}) +
         Vec2(tile.width / 2 * (1 + across), tile.height / 2 * (2 - down));
}

// The far edges are excluded: an object at x = 10 with a width of 2 holds the columns 10 and 11,
// but not 12.
bool SvTileMap::IsTouchedPosition(const MsgWorldMapObject& object, Vec2 tile) const {
  const MsgWorldMapOption option = getObjectOption(object);
  // A reply's place may lie as far as its numbers go.
  const double right = static_cast<double>(object.x) + option.width;
  const double bottom = static_cast<double>(object.y) + option.height;
  return object.x <= tile.x && tile.x < right && object.y <= tile.y && tile.y < bottom;
}

Vec2 SvTileMap::GetCoordOfPosition(Vec2 position) const {
  const engine::Size size = getMapSize();
  const engine::Size tile = getTileSize();
  // An empty tile size would mean a division by zero below.
  if (size.IsEmpty() || tile.IsEmpty()) return kNoTile;
  const float x = position.x / tile.width;
  const float y = position.y / tile.height;
  // Undoes the isometric projection, with the position counted in tiles from the bottom left. On a
  // 100 x 100 map, x = 50 and y = 100 is the top corner, tile (0, 0), and x = 50 and y = 50 is the
  // middle, tile (50, 50).
  const float column = std::trunc(size.height - y + x - size.width / 2);
  const float row = std::trunc(size.height - y - x + size.width / 2);
  if (column < 0 || column >= size.width || row < 0 || row >= size.height) return kNoTile;
  // Truncation brings -0.5 to -0, which is the tile 0.
  return {column + 0.0f, row + 0.0f};
}

void SvTileMap::CullTileMap(Vec2 position) {
  const Vec2 tile = GetCoordOfPosition(position);
  // A position off the map changes nothing, so the last culled tile stays a real one for the
  // requests that send it.
  if (tile == kNoTile || !map_) return;
  for (TileLayer* layer : map_->GetLayers()) {
    layer->CullTileVisibility(tile);
    last_cull_position_ = layer->PositionAt(tile);
  }
  last_cull_tile_ = tile;
}

// Returns the touched tile itself, which may be any cell of a footprint and need not be the
// object's first; IsTouchedPosition tells whose it is.
Vec2 SvTileMap::FindObjecCoordAt(Vec2 position) const {
  const Vec2 tile = GetCoordOfPosition(position);
  if (tile == kNoTile || !map_) return kNoTile;
  for (TileLayer* layer : map_->GetLayers()) {
    // The ground is skipped, since its own tiles would make bare land count as an object.
    if (layer == background_) continue;
    if (layer->GetGid(static_cast<int>(tile.x), static_cast<int>(tile.y)) != engine::kEmptyCell) {
      return tile;
    }
  }
  return kNoTile;
}

// Cuts one object's picture out of the tileset for use outside the map. Level 0 accepts any level,
// and the first tile that matches is taken.
engine::RefPtr<engine::Sprite> SvTileMap::GetMapObjSprite(std::string_view type, int level) const {
  if (!objects_layer_) return nullptr;
  for (const auto& [gid, properties] : objects_layer_->GetTileProperties()) {
    if (!HasKind(properties, type)) continue;
    if (level != 0 && PropertyNumber(properties, kLevel) != level) continue;
    engine::Texture* texture = objects_layer_->GetTexture(gid);
    const engine::TmxTileset* tileset = objects_layer_->GetTileset(gid);
    if (!texture || !tileset) return nullptr;
    const engine::Size tile = tileset->tile_size;
    const int columns = static_cast<int>(texture->GetSize().width / tile.width);
    // A texture narrower than one tile gives no columns, and the remainder below would divide by
    // zero.
    if (columns <= 0) return nullptr;
    const int pos = PropertyNumber(properties, kPos);
    // pos counts the pictures row by row: with 4 columns, pos 6 is column 2 of row 1, which for
    // tiles of 128 x 64 starts at (256, 64).
    const engine::Rect rect(std::trunc(tile.width * (pos % columns)),
                            std::trunc((pos / columns) * tile.height), tile.width, tile.height);
    return engine::MakeRef<engine::Sprite>(engine::RefPtr<engine::Texture>(texture), rect);
  }
  return nullptr;
}

// Only the labels go. The tiles stay, so SetObjectTile passes over an unchanged object and does
// not bring its label back until its cell has been emptied.
void SvTileMap::ClearObj() { objects_->RemoveAllChildren(); }

// The tag is the cell index that _TagOf computes; a cell without a label is ignored.
void SvTileMap::SetObjectTag(int tag, bool visible) {
  if (engine::Node* label = objects_->GetChildByTag(tag)) label->SetVisible(visible);
}
