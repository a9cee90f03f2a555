// The season map of the new world: its isometric tile map, with every object drawn as the tile of
// its kind and level and labelled with its name or level. It converts between map points and
// tiles, tells what a tap hits, and keeps only the chunks around the screen's centre built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/PanZoomLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "messages/Records.h"

class AniFileData;

class SvTileMap : public PanZoomMap {
 public:
  static constexpr engine::Vec2 kNoTile{-1, -1};

  // Hangs the map in `parent` at z-order 0 and the labels above it at 1.
  SvTileMap(std::string_view map_file, engine::Node* parent, const AniFileData* language_art,
            const AniFileData* battlefield_art);
  ~SvTileMap() override;
  SvTileMap(const SvTileMap&) = delete;
  SvTileMap& operator=(const SvTileMap&) = delete;

  // False when the map file or its background could not be read: nothing is drawn then.
  bool IsLoaded() const { return background_ != nullptr; }

  // In points, in pixels as the file gives them, and in tiles.
  engine::Size getContentSize() const;
  engine::Size getTileSize() const;
  engine::Size getMapSize() const;

  // A footprint of no tiles or larger than the map is not taken: it could never be drawn, and its
  // sizes would overflow the arithmetic of centres and touches.
  void setOptions(std::vector<MsgWorldMapOption> options);
  // The footprint of the object's kind; the first one for an unknown kind, 1 x 1 with none.
  MsgWorldMapOption getObjectOption(const MsgWorldMapObject& object) const;

  void SetObjectTile(const MsgWorldMapObject& object);
  void RemoveObjectTile(const MsgWorldMapObject& object);

  // Of a tile's box, in the map's points.
  engine::Vec2 getPositionAt(engine::Vec2 tile) const;
  // Where buttons, markers and marches attach to an object.
  engine::Vec2 getObjectCenterPosition(const MsgWorldMapObject& object) const;
  // Whether a tile lies on the object's footprint.
  bool IsTouchedPosition(const MsgWorldMapObject& object, engine::Vec2 tile) const;
  // The tile under a point of the map, or kNoTile.
  engine::Vec2 GetCoordOfPosition(engine::Vec2 position) const override;
  // Builds the chunks around the tile under the point, and remembers it.
  void CullTileMap(engine::Vec2 position);
  // The tile of whatever stands under the point, or kNoTile on bare ground.
  engine::Vec2 FindObjecCoordAt(engine::Vec2 position) const;
  // A new sprite of an object's picture, for a window to hold; null when there is none. Level 0
  // takes any level.
  engine::RefPtr<engine::Sprite> GetMapObjSprite(std::string_view type, int level) const;

  void ClearObj();
  void SetObjectTag(int tag, bool visible);

  engine::Vec2 last_cull_tile() const { return last_cull_tile_; }
  engine::Vec2 last_cull_position() const { return last_cull_position_; }
  engine::TileMap* tiled_map() const { return map_.get(); }
  engine::Node* objects_node() const { return objects_.get(); }

 private:
  // The tile of the object's kind and level on `layer`, or 0.
  engine::Gid _FindGid(const engine::TileLayer& layer, const MsgWorldMapObject& object) const;
  engine::TileLayer* _LayerOf(const MsgWorldMapObject& object) const;
  bool _FitsOnMap(const MsgWorldMapObject& object, const MsgWorldMapOption& option) const;
  void _AddLabel(const MsgWorldMapObject& object, const MsgWorldMapOption& option);
  int _TagOf(int x, int y) const;

  engine::RefPtr<engine::TileMap> map_;
  engine::TileLayer* background_ = nullptr;
  engine::TileLayer* objects_layer_ = nullptr;
  engine::Vec2 last_cull_tile_ = kNoTile;
  engine::Vec2 last_cull_position_ = kNoTile;
  const AniFileData* language_art_;
  const AniFileData* battlefield_art_;
  std::vector<MsgWorldMapOption> options_;
  engine::RefPtr<engine::Node> objects_;
};

// What an object kind means on the map.
bool IsWonderKind(std::string_view kind);
bool IsCastleKind(std::string_view kind);
// Gold and food pots and invaders, which show their level.
bool IsLevelledKind(std::string_view kind);
