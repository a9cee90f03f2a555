/*
 * Checks how the tile map places objects, finds them again under a point, cuts their pictures and
 * builds only the ground near the centre. Object and Option make the server's records, and the
 * fixture loads the real map with a small set of footprints that some tests replace. An object put
 * down by SetObjectTile is then looked for in three places: its layer's cells, its label node and
 * the coordinates found from a position. Positions have y running up, while tile rows run down the
 * screen.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "NewWorld/SvTileMap.h"
#include "animation/CommonAniFiles.h"
#include "engine/backend/ImageCodec.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "standins/server/DemoAccount.h"
#include "standins/server/Refusal.h"
#include "standins/server/services/NewWorld.h"
#include "support/Paths.h"
#include "support/Stage.h"

namespace {

using engine::Vec2;

MsgWorldMapObject Object(std::string kind, int x, int y, int level = 1, std::string name = {}) {
  MsgWorldMapObject object;
  object.type_object = std::move(kind);
  object.x = x;
  object.y = y;
  object.building_level = level;
  object.name = std::move(name);
  return object;
}

MsgWorldMapOption Option(std::string kind, int size) {
  MsgWorldMapOption option;
  option.type = std::move(kind);
  option.width = size;
  option.height = size;
  return option;
}

class SvTileMapTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    // The map is built on the stage's scene, so it comes after the stage's own set-up and goes
    // before its tear-down.
    map_ = std::make_unique<SvTileMap>("WorldMap/worldmap_new.tmx", &scene(),
                                       GetAniFile(AniFile::WorldLanguage), nullptr);
    // The order matters: a kind without an entry takes the first one, here the lord's 2 x 2.
    map_->setOptions({Option("LORD", 2), Option("RES_GOLD", 1), Option("STATUE", 2),
                      Option("CASTLE", 3), Option("WONDER_01", 3)});
  }
  void TearDown() override {
    map_.reset();
    Stage::TearDown();
  }

  engine::TileLayer& Layer(std::string_view name) const {
    // The result is dereferenced at once, so the name has to be a layer that the map holds.
    return *map_->tiled_map()->GetLayer(name);
  }
  int Labels() const { return static_cast<int>(map_->objects_node()->GetChildren().size()); }
  // A label's tag numbers the cells row by row. On a map 128 wide, (20, 20) would be 20 + 20 * 128
  // = 2580.
  int LabelTag(int x, int y) const { return x + y * static_cast<int>(map_->getMapSize().width); }

  std::unique_ptr<SvTileMap> map_;
};

TEST_F(SvTileMapTest, EveryTileIsFoundAgainFromItsOwnDiamondAndOffTheMapIsNoTile) {
  ASSERT_TRUE(map_->IsLoaded());
  const engine::Size size = map_->getMapSize();
  EXPECT_GE(size.width, 128);
  const engine::Size tile = map_->getTileSize();
  for (const Vec2 cell :
       {Vec2(0, 0), Vec2(5, 0), Vec2(0, 9), Vec2(64, 70), Vec2(size.width - 1, size.height - 1)}) {
    // getPositionAt gives the lower left corner of the box around a tile's diamond, so half a tile
    // each way leads to the middle. The corner itself lies outside the diamond.
    const Vec2 middle = map_->getPositionAt(cell) + Vec2(tile.width / 2, tile.height / 2);
    EXPECT_EQ(map_->GetCoordOfPosition(middle), cell) << cell.x << "," << cell.y;
  }
  // The point of fractional tile coordinates (x, y).
  const auto point = [&](float x, float y) {
    // Moving along x goes right and down, along y left and down, half a tile each. For (7.5, 3.5)
    // that is 2 tile widths right of the map's middle and 5.5 tile heights below its top, the
    // middle of tile (7, 3).
    return Vec2(tile.width * (size.width + x - y) / 2, tile.height * (size.height - (x + y) / 2));
  };
  EXPECT_EQ(map_->GetCoordOfPosition(point(7.5f, 3.5f)), Vec2(7, 3));
  // Less than a tile beyond the two upper edges still counts as their tiles.
  EXPECT_EQ(map_->GetCoordOfPosition(point(-0.3f, 5.5f)), Vec2(0, 5));
  EXPECT_EQ(map_->GetCoordOfPosition(point(5.5f, -0.3f)), Vec2(5, 0));
  // The far edges have no such allowance: 0.3 of a tile past the last row is already off the map.
  EXPECT_EQ(map_->GetCoordOfPosition(point(5.5f, size.height + 0.3f)), SvTileMap::kNoTile);
  EXPECT_EQ(map_->GetCoordOfPosition({-500, -500}), SvTileMap::kNoTile);
  EXPECT_EQ(map_->GetCoordOfPosition(map_->getContentSize().Center() * 3), SvTileMap::kNoTile);
}

TEST_F(SvTileMapTest, AnObjectIsOneTileWithItsFootprintAndOneLabel) {
  const MsgWorldMapObject lord = Object("LORD", 10, 10, 1, "Morcant");
  map_->SetObjectTile(lord);
  // Placing the same object twice must leave one label, since a reply may name an object that
  // already stands.
  map_->SetObjectTile(lord);
  engine::TileLayer& objects = Layer("ObjectLayer1");
  EXPECT_NE(objects.GetGid(10, 10), engine::kEmptyCell);
  // Only the first cell holds the picture's tile. The other three of the 2 x 2 are marked as
  // covered, which keeps them from counting as open ground.
  for (const auto& [x, y] : {std::pair(11, 10), {10, 11}, {11, 11}}) {
    EXPECT_EQ(objects.GetGid(x, y), engine::kCoveredCell);
  }
  EXPECT_EQ(Labels(), 1);
  const engine::Size tile = map_->getTileSize();
  const Vec2 covered = map_->getPositionAt({11, 11}) + Vec2(tile.width / 2, tile.height / 2);
  // The lookup answers with the touched cell, not the object's first one, so IsTouchedPosition is
  // needed to tie (11, 11) back to the lord at (10, 10).
  EXPECT_EQ(map_->FindObjecCoordAt(covered), Vec2(11, 11));
  EXPECT_TRUE(map_->IsTouchedPosition(lord, {11, 11}));
  // The tiles just past its far sides are its neighbours'.
  for (const Vec2 beyond : {Vec2(12, 10), Vec2(10, 12), Vec2(12, 12), Vec2(9, 10)}) {
    EXPECT_FALSE(map_->IsTouchedPosition(lord, beyond)) << beyond.x << "," << beyond.y;
  }
  const Vec2 bare = map_->getPositionAt({30, 30}) + Vec2(tile.width / 2, tile.height / 2);
  EXPECT_EQ(map_->FindObjecCoordAt(bare), SvTileMap::kNoTile);

  map_->RemoveObjectTile(lord);
  EXPECT_EQ(objects.GetGid(10, 10), engine::kEmptyCell);
  EXPECT_EQ(objects.GetGid(11, 11), engine::kEmptyCell);
  EXPECT_EQ(Labels(), 0);
}

// Menus, markers and marches attach to the middle of what they point at, whatever its size.
TEST_F(SvTileMapTest, AnObjectsCentreIsTheMiddleOfItsFootprint) {
  // In tile coordinates the middle is the first cell plus half the footprint: 10.5 for the pot, 21
  // for the lord, 41.5 for the castle. The last is the middle of cell 41, while 21 falls on a
  // corner between cells.
  const engine::Size tile = map_->getTileSize();
  const auto middle = [&](Vec2 cell) {
    return map_->getPositionAt(cell) + Vec2(tile.width / 2, tile.height / 2);
  };
  const struct {
    MsgWorldMapObject object;
    Vec2 centre;
  } kCases[] = {
      {Object("RES_GOLD", 10, 10), middle({10, 10})},
      // Four tiles meet at the middle of a 2 x 2 footprint: the bottom corner of its first.
      {Object("LORD", 20, 20), map_->getPositionAt({20, 20}) + Vec2(tile.width / 2, 0)},
      {Object("CASTLE", 40, 40), middle({41, 41})},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(map_->getObjectCenterPosition(test.object), test.centre) << test.object.type_object;
  }
}

TEST_F(SvTileMapTest, ALevelPicksItsTileAndANewLevelTakesTheOldLabelsPlace) {
  engine::TileLayer& objects = Layer("ObjectLayer1");
  map_->SetObjectTile(Object("RES_GOLD", 20, 20, 2));
  const engine::Gid second = objects.GetGid(20, 20);
  map_->SetObjectTile(Object("RES_GOLD", 20, 20, 4, "Isolde"));
  EXPECT_NE(objects.GetGid(20, 20), second);
  EXPECT_EQ(Labels(), 1);
  // The label is found under the same tag as before, so the second call replaced the first label
  // instead of adding to it.
  EXPECT_TRUE(map_->objects_node()->GetChildByTag(LabelTag(20, 20)));

  // A statue's tiles stop at level 2, and it has no label.
  map_->SetObjectTile(Object("STATUE", 30, 30, 5));
  // Level 5 must therefore draw the same tile as level 2, and the one label counted is still the
  // pot's from (20, 20).
  map_->SetObjectTile(Object("STATUE", 40, 40, 2));
  EXPECT_EQ(objects.GetGid(30, 30), objects.GetGid(40, 40));
  EXPECT_EQ(Labels(), 1);
}

TEST_F(SvTileMapTest, CastlesAndWondersStandOnTheirOwnLayersWithoutLabels) {
  map_->SetObjectTile(Object("CASTLE", 60, 60));
  map_->SetObjectTile(Object("WONDER_01", 40, 40));
  EXPECT_NE(Layer("castle").GetGid(60, 60), engine::kEmptyCell);
  // The far corner of a 3 x 3 footprint is 2 cells on: 60 + 2 = 62.
  EXPECT_EQ(Layer("castle").GetGid(62, 62), engine::kCoveredCell);
  EXPECT_NE(Layer("wonder").GetGid(40, 40), engine::kEmptyCell);
  EXPECT_EQ(Layer("ObjectLayer1").GetGid(60, 60), engine::kEmptyCell);
  EXPECT_EQ(Layer("ObjectLayer1").GetGid(40, 40), engine::kEmptyCell);
  EXPECT_EQ(Labels(), 0);
}

TEST_F(SvTileMapTest, WhatWouldRunOffTheMapOrHasNoTileIsNotDrawn) {
  const int edge = static_cast<int>(map_->getMapSize().width) - 1;
  // A lord is 2 wide, so one in the last column would need a column that the map does not have.
  // Nothing of it is drawn, not even the part that fits.
  map_->SetObjectTile(Object("LORD", edge, 5));
  map_->SetObjectTile(Object("LORD", -1, 5));
  map_->SetObjectTile(Object("MARKET", 5, 5));
  // A reply's place as far as its numbers go.
  map_->SetObjectTile(Object("LORD", INT_MAX, 5));
  // Removal needs the same care as placing, since INT_MAX plus a footprint of 2 does not fit an
  // int.
  map_->RemoveObjectTile(Object("LORD", 5, INT_MAX));
  EXPECT_EQ(Layer("ObjectLayer1").GetGid(edge, 5), engine::kEmptyCell);
  EXPECT_EQ(Layer("ObjectLayer1").GetGid(5, 5), engine::kEmptyCell);
  EXPECT_EQ(Labels(), 0);
  // A kind without a tile gives a null sprite, which callers have to check for.
  EXPECT_FALSE(map_->GetMapObjSprite("MARKET", 0));
}

TEST_F(SvTileMapTest, AKindWithoutAFootprintTakesTheFirstOneOrOneTile) {
  EXPECT_EQ(map_->getObjectOption(Object("INVADER", 0, 0)).width, 2);
  map_->setOptions({});
  const MsgWorldMapOption none = map_->getObjectOption(Object("INVADER", 0, 0));
  EXPECT_EQ(none.width, 1);
  EXPECT_EQ(none.height, 1);
}

// A reply's footprints are figures of the server's that the centres and touches add up.
TEST_F(SvTileMapTest, AFootprintThatNoMapCouldHoldIsNotTaken) {
  const int side = static_cast<int>(map_->getMapSize().width);
  // A footprint is taken or refused as a whole: the width of 3 is fine, but the height of 0 rules
  // it out.
  MsgWorldMapOption flat = Option("CASTLE", 3);
  flat.height = 0;
  // The pot's 1 x 1 stands first, so the refused kinds fall back to a width of 1. The limit is the
  // map's side: side is kept and side + 1 is not.
  map_->setOptions({Option("RES_GOLD", 1), Option("LORD", INT_MAX), Option("STATUE", side + 1),
                    Option("INVADER", INT_MIN), flat, Option("WONDER_01", side)});
  for (const char* kind : {"LORD", "STATUE", "INVADER", "CASTLE"}) {
    EXPECT_EQ(map_->getObjectOption(Object(kind, 0, 0)).width, 1) << kind;
  }
  EXPECT_EQ(map_->getObjectOption(Object("WONDER_01", 0, 0)).width, side);

  // The extremes of int plus half a footprint must be added without overflow, which would give a
  // wrong place.
  const Vec2 centre = map_->getObjectCenterPosition(Object("WONDER_01", INT_MAX, INT_MIN));
  EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
  // This is 2 to the power 31, which a float holds exactly. It lies 2 cells past the object's
  // first at INT_MAX - 1, well inside a footprint as wide as the map. On the y axis the footprint
  // starts at 0, so the same figure is far outside.
  const float far = 2147483648.0f;
  EXPECT_TRUE(map_->IsTouchedPosition(Object("WONDER_01", INT_MAX - 1, 0), {far, 0}));
  EXPECT_FALSE(map_->IsTouchedPosition(Object("WONDER_01", INT_MAX - 1, 0), {far, far}));
}

TEST_F(SvTileMapTest, AnObjectsPictureIsCutFromItsTileset) {
  const engine::RefPtr<engine::Sprite> wonder = map_->GetMapObjSprite("WONDER_01", 0);
  ASSERT_TRUE(wonder);
  // Three cells wide, and one cell higher than its footprint.
  const engine::Size tile = map_->getTileSize();
  EXPECT_EQ(wonder->GetContentSize(), engine::Size(3 * tile.width, 4 * tile.height));
  const engine::RefPtr<engine::Sprite> first = map_->GetMapObjSprite("RES_GOLD", 1);
  const engine::RefPtr<engine::Sprite> third = map_->GetMapObjSprite("RES_GOLD", 3);
  ASSERT_TRUE(first && third);
  // The pictures of the levels lie side by side in the sheet, so level 3 starts two picture widths
  // after level 1.
  EXPECT_EQ(third->GetTextureRect().x - first->GetTextureRect().x,
            2 * first->GetContentSize().width);
}

// A tap finds an object by the cell under it, so a pot's or an invader's figure has to lie on its
// own cell for a tap on it to open anything.
TEST_F(SvTileMapTest, ATapOnASmallObjectsFigureFindsItsCell) {
  const std::optional<engine::Image> sheet =
      engine::DecodeImage(engine::FileSystem::Read(support::PackDirectory() +
                                                   "/download/WorldMap/worldmap_new_objects.png")
                              .value_or(""));
  ASSERT_TRUE(sheet);
  const engine::Size tile = map_->getTileSize();
  const Vec2 cell(40, 60);
  const Vec2 middle = map_->getPositionAt(cell) + Vec2(tile.width / 2, tile.height / 2);
  // Each kind gets one cell of its own. Without an entry, food and invaders would take the
  // fixture's first footprint and cover four.
  map_->setOptions({Option("RES_GOLD", 1), Option("RES_FOOD", 1), Option("INVADER", 1)});
  for (const char* kind : {"RES_GOLD", "RES_FOOD", "INVADER"}) {
    for (int level = 1; level <= 5; ++level) {
      // Each level goes on the same cell and replaces the one before, so only one object is there
      // to be hit.
      map_->SetObjectTile(Object(kind, cell.x, cell.y, level));
      const engine::RefPtr<engine::Sprite> picture = map_->GetMapObjSprite(kind, level);
      ASSERT_TRUE(picture);
      const engine::Rect box = picture->GetTextureRect();
      // The cell's diamond lies in the picture's lower cells, a cell and a half above its foot.
      const Vec2 centre(box.width / 2, box.height - 1.5f * tile.height);
      int drawn = 0, missed = 0;
      for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
          // Pixels less than about half opaque are not counted as part of the figure. The box's
          // origin turns a place in the picture into one in the sheet.
          if (sheet->At(int(box.x) + x, int(box.y) + y).a < 128) continue;
          ++drawn;
          // Picture rows run down and the map's y runs up, so x is added and y subtracted; the 0.5
          // aims at the pixel's middle. The bottom row thus lands almost a cell and a half below
          // the middle of the cell.
          const Vec2 point = middle + Vec2(x + 0.5f - centre.x, centre.y - y - 0.5f);
          if (map_->FindObjecCoordAt(point) != cell) ++missed;
        }
      }
      EXPECT_GT(drawn, 0);
      // Fewer than one drawn pixel in twenty may fall outside the cell: of 1000, at most 49.
      EXPECT_LT(missed, drawn / 20) << kind << " " << level << ": " << missed << " of " << drawn;
    }
  }
}

// The development server's pots and invaders stand on the map's land, never out at sea.
TEST_F(SvTileMapTest, NoPotOrInvaderOfTheSeasonStandsOnTheSea) {
  standins::Account account = standins::MakeDemoAccount({}, 1'000'000);
  const engine::TileLayer& ground = Layer("background");
  constexpr engine::Gid kSea = 6;  // The ground tileset's sixth tile.
  const engine::Size size = map_->getMapSize();
  int sea = 0, placed = 0;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (ground.GetGid(x, y) == kSea) ++sea;
      MsgWorldMapObject object;
      // The server is asked about every cell, and one for which it refuses to name an object is
      // passed over.
      try {
        object = standins::NewWorldObjectAt(account, x, y);
      } catch (const standins::Refusal&) {
        continue;
      }
      const std::string& kind = object.type_object;
      // An object counts only at the cell it names as its own place, so none is counted twice.
      if (object.x != x || object.y != y ||
          (kind != "RES_GOLD" && kind != "RES_FOOD" && kind != "INVADER")) {
        continue;
      }
      ++placed;
      EXPECT_NE(ground.GetGid(x, y), kSea) << kind << " at " << x << "," << y;
    }
  }
  // Without these two minimums the test would pass on a map with no sea or a season with nothing
  // placed.
  EXPECT_GT(sea, 1000) << "the map has a sea";
  EXPECT_GT(placed, 300);
}

TEST_F(SvTileMapTest, ACullBuildsOnlyTheChunksAroundTheCentre) {
  engine::TileLayer& ground = Layer("background");
  // Loading builds no ground at all; the first quads come with the first cull.
  EXPECT_EQ(ground.GetQuadCount(), 0);
  const engine::Size tile = map_->getTileSize();
  map_->CullTileMap(map_->getPositionAt({64, 70}) + Vec2(tile.width / 2, tile.height / 2));
  EXPECT_EQ(map_->last_cull_tile(), Vec2(64, 70));
  // Nine chunks of 400 quads make 3600: the chunk of the centre and those around it.
  EXPECT_EQ(ground.GetQuadCount(), 9 * 400);
  // The position kept is the corner of the centre tile, not the point passed in, which was the
  // tile's middle.
  EXPECT_EQ(map_->last_cull_position(), map_->getPositionAt({64, 70}));
}

}  // namespace
