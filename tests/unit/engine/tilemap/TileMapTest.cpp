#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/platform/Log.h"
#include "engine/scene/DotNode.h"
#include "engine/tilemap/TileMap.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

// Cells of a 4 x 3 layer, row by row: 1 0 2 covered / 0 0 3 0 / 2 2 0 1, deflated and in base64.
constexpr std::string_view kDeflated = "eJxjZIAAJiD+DwRQLgMzkjgTlM0IxACKqgQI";

std::string Tileset(std::string_view image = "tiles.png") {
  return fmt::format(R"(<tileset firstgid="1" name="ground" tilewidth="64" tileheight="32"
      tilecount="4" columns="2"><image source="{}" width="128" height="64"/>
    <tile id="2"><properties><property name="type_object" value="LORD"/>
      <property name="level" value="3"/></properties></tile>
  </tileset>)",
                     image);
}

std::string Map(int width, int height, std::string_view layers, std::string_view tileset) {
  return fmt::format(R"(<?xml version="1.0"?>
<map version="1.0" orientation="isometric" width="{}" height="{}" tilewidth="64" tileheight="32">
  {}{}</map>)",
                     width, height, tileset, layers);
}

// A layer of `size` x `size` whose every cell holds `gid`.
std::string FullLayer(std::string_view name, int size, Gid gid) {
  std::string cells;
  for (int i = 0; i < size * size; ++i) cells += fmt::format("{}{}", i ? "," : "", gid);
  return fmt::format(
      R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)", name,
      size, size, cells);
}

TEST(TmxFileTest, ReadsNamedLayersRowByRowWithTheirTilePropertiesAndTheCoveredMark) {
  const std::string layers = fmt::format(R"(<layer name="background" width="4" height="3">
        <data encoding="base64" compression="zlib">{}</data></layer>
      <layer name="castle" width="4" height="3"><data encoding="csv">
        1,0,2,4294967295,
        0,0,3,0,
        2,2,0,2147483649</data></layer>)",
                                         kDeflated);
  const std::optional<TmxFile> map = TmxFile::Parse(Map(4, 3, layers, Tileset()), "WorldMap/");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->layers.size(), 2u);
  EXPECT_EQ(map->layers[0].name, "background");
  const std::vector<Gid> cells{1, 0, 2, kCoveredCell, 0, 0, 3, 0, 2, 2, 0, 1};
  EXPECT_THAT(map->layers[0].cells, ElementsAreArray(cells));
  // The high bits of an ordinary gid mirror its picture, which is not done here: they go.
  EXPECT_THAT(map->layers[1].cells, ElementsAreArray(cells));
  EXPECT_EQ(map->properties.at(3).at("type_object"), "LORD");
  EXPECT_EQ(map->tilesets[0].image, "WorldMap/tiles.png");
  EXPECT_EQ(map->FindTileset(4)->name, "ground");
  EXPECT_EQ(map->FindTileset(5), nullptr);
  EXPECT_EQ(map->FindTileset(kCoveredCell), nullptr);
}

TEST(TmxFileTest, RefusesWhatItCannotReadWhole) {
  const std::string short_data =
      R"(<layer name="a" width="4" height="3"><data encoding="csv">1,2,3</data></layer>)";
  // More cells than an int counts, and more than the few bytes of data could inflate to.
  const std::string endless = fmt::format(
      R"(<layer name="a" width="2147483647" height="2147483647"><data encoding="base64" compression="zlib">{}</data></layer>)",
      kDeflated);
  const std::string vast = fmt::format(
      R"(<layer name="a" width="46000" height="46000"><data encoding="base64" compression="zlib">{}</data></layer>)",
      kDeflated);
  const std::string bad_data = fmt::format(
      R"(<layer name="a" width="5" height="3"><data encoding="base64" compression="zlib">{}</data></layer>)",
      kDeflated);
  for (const std::string& xml :
       {Map(4, 3, short_data, Tileset()), Map(5, 3, bad_data, Tileset()),
        Map(4, 3, endless, Tileset()), Map(4, 3, vast, Tileset()),
        Map(4, 3, "", Tileset("../../secret.png")), Map(4, 3, "", Tileset("/etc/passwd")),
        std::string("<map orientation=\"hexagonal\" width=\"1\" height=\"1\"/>"),
        std::string("<map")}) {
    EXPECT_FALSE(TmxFile::Parse(xml)) << xml;
  }
}

// `cells` empty cells, deflated and in base64.
std::string DeflatedEmptyCells(std::size_t cells) {
  const std::string bytes(cells * 4, '\0');
  std::string packed(compressBound(bytes.size()), '\0');
  uLongf length = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &length,
           reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  std::string text(4 * ((length + 2) / 3) + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(packed.data()),
                              static_cast<int>(length)));
  return text;
}

// A few kilobytes can claim a map of gigabytes; none of the game's is larger than the limits.
TEST(TmxFileTest, RefusesAMapLargerThanTheGamesBeforeReadingItsCells) {
  const auto layer = [](int width, int height) {
    return fmt::format(
        R"(<layer name="a" width="{}" height="{}"><data encoding="base64" compression="zlib">{}</data></layer>)",
        width, height, DeflatedEmptyCells(static_cast<std::size_t>(width) * height));
  };
  const struct {
    int width, height;
    std::string layers;
    bool read;
  } cases[] = {
      {kMaxMapSide, 1, layer(kMaxMapSide, 1), true},
      {1, kMaxMapSide, layer(1, kMaxMapSide), true},
      {kMaxMapSide + 1, 1, "", false},
      {1, kMaxMapSide + 1, "", false},
      {32768, 32768, "", false},
      // A layer larger than its map is measured as well.
      {1, 1, layer(kMaxMapSide + 1, 1), false},
      // As are all the layers together: four of the largest, and one cell more.
      {kMaxMapSide, kMaxMapSide, fmt::format("{0}{0}{0}{0}", layer(kMaxMapSide, kMaxMapSide)),
       true},
      {kMaxMapSide, kMaxMapSide,
       fmt::format("{0}{0}{0}{0}{1}", layer(kMaxMapSide, kMaxMapSide), layer(1, 1)), false},
  };
  for (const auto& [width, height, layers, read] : cases) {
    EXPECT_EQ(TmxFile::Parse(Map(width, height, layers, Tileset())).has_value(), read)
        << width << " x " << height << " " << layers.size();
  }
}

// Without the file's count of columns, they are as many as the picture's width holds; numbers that
// give no such count give none, and so no tile a picture.
TEST(TmxFileTest, ColumnsComeFromThePicturesWidthWhenTheFileGivesNone) {
  struct Case {
    std::string_view numbers;
    int columns;
  };
  for (const Case& test :
       {Case{R"(tilewidth="60" spacing="4")", 2},
        Case{R"(tilewidth="30" spacing="2" margin="1")", 4},
        Case{R"(tilewidth="64" margin="2147483647")", 0}, Case{R"(tilewidth="1" spacing="-1")", 0},
        Case{R"(tilewidth="1" spacing="-2147483648")", 0}}) {
    const std::string tileset = fmt::format(
        R"(<tileset firstgid="1" name="g" tileheight="32" {}><image source="t.png" width="128" height="64"/></tileset>)",
        test.numbers);
    const std::optional<TmxFile> map = TmxFile::Parse(Map(1, 1, "", tileset));
    ASSERT_TRUE(map) << test.numbers;
    EXPECT_EQ(map->tilesets.at(0).columns, test.columns) << test.numbers;
  }
}

TEST(SegmentsCrossTest, CrossingTouchingAndApart) {
  struct Case {
    Vec2 a, b, c, d;
    bool cross;
  };
  for (const Case& test :
       {Case{{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        Case{{0, 0}, {10, 0}, {10, 0}, {20, 5}, true}, Case{{0, 0}, {10, 0}, {5, 0}, {20, 0}, true},
        Case{{0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
        Case{{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        Case{{0, 0}, {10, 10}, {6, 5}, {20, 5}, false}}) {
    EXPECT_EQ(SegmentsCross(test.a, test.b, test.c, test.d), test.cross)
        << test.a.x << "," << test.a.y << " " << test.c.x << "," << test.c.y;
  }
}

class TileLayerTest : public support::EngineTest {
 protected:
  TileLayerTest() : EngineTest({200, 200}) {
    // Four 64 x 32 pictures: red, green, and two more.
    Image image(128, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 128; ++x) {
        image.At(x, y) = Premultiply(y < 32 ? (x < 64 ? kRed : kGreen) : kWhite, 255);
      }
    }
    WritePng("tiles.png", image);
  }

  RefPtr<TileMap> Load(int size, std::string_view layers) {
    WriteFile("map.tmx", Map(size, size, layers, Tileset()));
    return TileMap::FromFile("map.tmx");
  }

  static std::vector<int> BuiltChunks(const TileLayer& layer) {
    std::vector<int> built;
    for (int i = 0; i < layer.GetChunkColumns() * layer.GetChunkRows(); ++i) {
      if (layer.IsChunkBuilt(i)) built.push_back(i);
    }
    return built;
  }

  // The chunk of each quad, in atlas order, with repeats dropped.
  static std::vector<int> ChunkOrder(const TileLayer& layer) {
    std::vector<int> order;
    for (const int z : layer.GetAtlasIndices()) {
      const int chunk = layer.GetChunkIndexOf(z % layer.GetLayerWidth(), z / layer.GetLayerWidth());
      if (order.empty() || order.back() != chunk) order.push_back(chunk);
    }
    return order;
  }
};

TEST_F(TileLayerTest, LoadingBuildsNothingAndACullKeepsTheNineChunksAroundTheCell) {
  const RefPtr<TileMap> map = Load(100, FullLayer("background", 100, 1));
  ASSERT_TRUE(map);
  TileLayer& layer = *map->GetLayer("background");
  EXPECT_EQ(layer.GetQuadCount(), 0);
  EXPECT_EQ(layer.GetChunkColumns(), 6);  // 100 / 20 + 1: the last column is empty.

  layer.CullTileVisibility({0, 0});
  EXPECT_THAT(BuiltChunks(layer), ElementsAre(0, 1, 6, 7));
  EXPECT_EQ(layer.GetQuadCount(), 4 * 400);

  layer.CullTileVisibility({45, 50});
  EXPECT_THAT(BuiltChunks(layer), ElementsAre(7, 8, 9, 13, 14, 15, 19, 20, 21));
  EXPECT_THAT(ChunkOrder(layer), ElementsAre(7, 8, 9, 13, 14, 15, 19, 20, 21));
  EXPECT_EQ(layer.GetQuadCount(), 9 * 400);

  layer.CullTileVisibility({-1, 3});
  EXPECT_EQ(layer.GetQuadCount(), 9 * 400);
  EXPECT_EQ(map->GetLayer("wonder"), nullptr);
}

TEST_F(TileLayerTest, AChunkIsPutBetweenTheBuiltOnesAroundIt) {
  const RefPtr<TileMap> map = Load(80, FullLayer("background", 80, 1));
  TileLayer& layer = *map->GetLayer("background");
  ASSERT_EQ(layer.GetChunkColumns(), 5);
  layer.SetChunkVisible(7);
  layer.SetChunkVisible(2);
  layer.SetChunkVisible(5);
  EXPECT_THAT(ChunkOrder(layer), ElementsAre(2, 5, 7));
  // Within a chunk, row by row.
  EXPECT_EQ(layer.GetAtlasIndices()[0], 40);
  EXPECT_EQ(layer.GetAtlasIndices()[20], 40 + 80);
  layer.SetChunkUnVisible(5);
  EXPECT_THAT(ChunkOrder(layer), ElementsAre(2, 7));
  // The empty last column adds nothing but counts as built.
  layer.SetChunkVisible(4);
  EXPECT_TRUE(layer.IsChunkBuilt(4));
  EXPECT_EQ(layer.GetQuadCount(), 800);
}

TEST_F(TileLayerTest, ACellChangesItsQuadsOnlyWhileItsChunkIsBuilt) {
  const RefPtr<TileMap> map = Load(40, FullLayer("background", 40, 1) + FullLayer("castle", 40, 0));
  TileLayer& castle = *map->GetLayer("castle");
  castle.SetTile(3, 25, 2);
  EXPECT_EQ(castle.GetQuadCount(), 0);
  castle.SetChunkVisible(1);
  EXPECT_THAT(castle.GetAtlasIndices(), ElementsAre(25 + 2 * 40));

  // Marks of a footprint are no pictures, but their chunk is built.
  castle.SetTile(kCoveredCell, 0, 0);
  castle.SetTile(kCoveredCell, 1, 0);
  castle.SetChunkVisible(0);
  EXPECT_TRUE(castle.IsChunkBuilt(0));
  castle.SetTile(2, 5, 5);
  EXPECT_THAT(castle.GetAtlasIndices(), ElementsAre(5 + 5 * 40, 25 + 2 * 40));
  castle.SetTile(0, 25, 2);
  EXPECT_THAT(castle.GetAtlasIndices(), ElementsAre(5 + 5 * 40));
  EXPECT_EQ(castle.GetGid(1, 0), kCoveredCell);
  EXPECT_EQ(castle.GetTileProperties().at(3).at("level"), "3");
}

TEST_F(TileLayerTest, ATileIsDrawnFromItsPictureOnItsCell) {
  const RefPtr<TileMap> map = Load(2, FullLayer("background", 2, 0));
  TileLayer& layer = *map->GetLayer("background");
  layer.SetTile(1, 0, 0);
  layer.SetTile(2, 1, 1);
  layer.CullTileVisibility({0, 0});
  scene().AddChild(map);
  // The 2 x 2 map is 128 x 64: cell (0, 0) at the top, (1, 1) at the bottom, both in the middle.
  EXPECT_EQ(layer.PositionAt({0, 0}), Vec2(32, 32));
  EXPECT_EQ(layer.PositionAt({1, 1}), Vec2(32, 0));
  EXPECT_EQ(PixelAt({64, 48}), kRed);
  EXPECT_EQ(PixelAt({64, 16}), kGreen);
  EXPECT_EQ(PixelAt({10, 32}), kBlack);
}

// The cull by the screen builds what the screen crosses and drops the rest; a block with a side of
// no chunks is a caller's slip, logged, and changes nothing.
TEST_F(TileLayerTest, TheScreenCullKeepsTheChunksWhoseOutlineCrossesTheScreen) {
  const RefPtr<TileMap> map = Load(100, FullLayer("background", 100, 1));
  TileLayer& layer = *map->GetLayer("background");
  scene().AddChild(map);
  // The map's top corner, the highest point of cell (0, 0), in the middle of the screen: only the
  // outline of the first chunk, and of the blocks that hold it, crosses the screen.
  map->SetPosition(Vec2(100, 100) - layer.PositionAt({0, 0}) - Vec2(32, 32));
  layer.SetChunkVisible(4 * 6 + 4);
  layer.CullTileVisibility(0, 0, layer.GetChunkColumns(), layer.GetChunkRows());
  EXPECT_THAT(BuiltChunks(layer), ElementsAre(0));
  EXPECT_EQ(layer.GetQuadCount(), 400);

  // Where the first two chunks meet on the map's edge, in the middle of the screen: a block of two
  // chunks, one high, splits along its width only, and no part of no chunks is asked for.
  map->SetPosition(Vec2(100, 100) - layer.PositionAt({20, 0}) - Vec2(32, 32));
  std::vector<std::string> lines;
  const Log::Sink before =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  layer.CullTileVisibility(0, 0, layer.GetChunkColumns(), layer.GetChunkRows());
  EXPECT_THAT(BuiltChunks(layer), ElementsAre(0, 1));
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("size should"))));

  layer.CullTileVisibility(0, 0, 0, 3);
  Log::SetSink(before);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("size should bigger than 0")));
  EXPECT_EQ(layer.GetQuadCount(), 2 * 400);
}

TEST_F(TileLayerTest, OnlyAnEdgeThatCrossesTheGrownScreenIsInView) {
  // The screen is 200 x 200; grown by 50 it runs from -50 to 250.
  EXPECT_FALSE(TileLayer::IsLineInView({10, 10}, {190, 190}));
  EXPECT_TRUE(TileLayer::IsLineInView({10, 10}, {260, 10}));
  EXPECT_TRUE(TileLayer::IsLineInView({-60, 100}, {260, 100}));
  EXPECT_FALSE(TileLayer::IsLineInView({-60, -60}, {-60, 300}));
}

TEST(DotNodeTest, ALineHasADotEveryTwentyPointsAndNoneWhenShorter) {
  DotNode node;
  node.AddDottedLine({0, 0}, {0, 19}, 20, {.radius = 4});
  EXPECT_THAT(node.GetDots(), IsEmpty());
  node.AddDottedLine({0, 0}, {65, 0}, 20, {.radius = 4});
  ASSERT_EQ(node.GetDots().size(), 3u);
  EXPECT_EQ(node.GetDots()[2].center, Vec2(40, 0));
}

}  // namespace
}  // namespace engine
