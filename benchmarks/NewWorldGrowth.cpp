// A frame of the season map while it pans, on a map of 1024 x 1024 cells against one of 128 x 128:
// only the chunks around the centre are built, so the frame costs what the screen shows.
#include "Measure.h"
#include "engine/core/Director.h"
#include "engine/tilemap/TileMap.h"
#include "support/Stage.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 1.2;
constexpr int kRounds = 9;
constexpr int kFrames = 240;
constexpr const char* kMapFile = "WorldMap/worldmap_new.tmx";

// The season map's file, with its ground repeated until it is `size` cells across.
engine::TmxFile Grown(const engine::TmxFile& map, int size) {
  engine::TmxFile grown = map;
  grown.width = grown.height = size;
  for (engine::TmxLayer& layer : grown.layers) {
    std::vector<engine::Gid> cells(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        cells[x + y * size] = layer.cells[x % layer.width + y % layer.height * layer.width];
      }
    }
    layer.width = layer.height = size;
    layer.cells = std::move(cells);
  }
  return grown;
}

class NewWorldGrowth : public support::Stage {
 protected:
  // Loads the map, and pans it along a diagonal through its middle, a frame at a time.
  double TimePan(const engine::TmxFile& file) {
    double milliseconds = 0;
    const double loading = ThreadMilliseconds([&] {
      map_ = engine::MakeRef<engine::TileMap>(file);
      scene().AddChild(map_);
    });
    EXPECT_EQ(map_->GetLayers().front()->GetQuadCount(), 0);
    const engine::Size size = map_->GetMapSize();
    const engine::Size tile = map_->GetTileSize();
    for (int frame = 0; frame < kFrames; ++frame) {
      const engine::Vec2 cell(size.width / 2 + frame / 4.0f, size.height / 2 + frame / 6.0f);
      milliseconds += ThreadMilliseconds([&] {
        engine::TileLayer& ground = *map_->GetLayers().front();
        const engine::Vec2 at =
            ground.PositionAt(cell) + engine::Vec2(tile.width / 2, tile.height / 2);
        map_->SetPosition(engine::Director::Get().GetDesignSize().Center() - at);
        for (engine::TileLayer* layer : map_->GetLayers()) layer->CullTileVisibility(cell);
        engine::Director::Get().Draw();
      });
    }
    EXPECT_LE(map_->GetLayers().front()->GetQuadCount(), 9 * 400);
    map_->RemoveFromParent();
    map_ = nullptr;
    return loading + milliseconds;
  }

  engine::RefPtr<engine::TileMap> map_;
};

TEST_F(NewWorldGrowth, newworld_growth) {
  const std::optional<engine::TmxFile> file = engine::TmxFile::Load(kMapFile);
  ASSERT_TRUE(file);
  const engine::TmxFile large = Grown(*file, 1024);
  const engine::TmxFile small = Grown(*file, 128);
  const Side big = [&] { return TimePan(large); };
  const Side little = [&] { return TimePan(small); };
  Report(Compare("1024 x 1024 cells and 128 x 128", kRounds, big, little), kLimit);
}

}  // namespace
}  // namespace benchmarks
