#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NewWorld/NewWorldMiniMap.h"
#include "animation/DesignSpace.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "messages/WorldmapMessages.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr const char* kLandmarks = "worldmap_new_landmarks.png";

// The middles, in design points from the top-left corner, of the landmarks' pictures that show.
void FindLandmarks(const engine::Node& node, std::vector<engine::Vec2>& found) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite && sprite->IsVisibleInTree() && sprite->GetTexture() &&
      sprite->GetTexture()->GetName().ends_with(kLandmarks)) {
    const engine::Rect bounds = sprite->GetWorldBounds();
    const float top = static_cast<float>(ScreenHeight()) - bounds.MaxY();
    const engine::Vec2 middle{bounds.x + bounds.width / 2, top + bounds.height / 2};
    // Those that the view scrolls out of sight are not there to tap.
    if (middle.x > 30 && middle.x < 690) found.push_back(middle);
  }
  for (const auto& child : node.GetChildren()) FindLandmarks(*child, found);
}

const engine::Sprite* FindPicture(const engine::Node& node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite && sprite->GetTexture() && sprite->GetTexture()->GetName().ends_with("minimap.jpg"))
    return sprite;
  for (const auto& child : node.GetChildren()) {
    if (const engine::Sprite* found = FindPicture(*child)) return found;
  }
  return nullptr;
}

class NewWorldMiniMapTest : public NewWorldWindowStage {
 protected:
  void SetUp() override {
    NewWorldWindowStage::SetUp();
    // The footprints that the map's index gives, for the objects of the overview.
    std::vector<MsgWorldMapOption> options;
    for (const char* kind : {"LORD", "CASTLE", "WONDER_01", "WONDER_02", "WONDER_03", "WONDER_04",
                             "WONDER_05", "WONDER_06"}) {
      MsgWorldMapOption& option = options.emplace_back();
      option.type = kind;
      option.width = option.height = std::string_view(kind) == "LORD" ? 2 : 3;
    }
    map_->setOptions(options);
    server.EditReply<MsgWorldmapMinimapResponse>(
        [this](auto& reply) { buildings_ = reply.special_buildings; });
  }

  static MsgWorldMapObject Home() {
    MsgWorldMapObject home;
    home.type_object = "LORD";
    home.x = 64;
    home.y = 70;
    return home;
  }

  NewWorldMiniMap& Open() {
    const int asked = server.Count("worldmap.minimap");
    NewWorldMiniMap& map = OpenAndKeep<NewWorldMiniMap>(art_.get(), &scene(), *map_, Home(), 10);
    player.WaitUntil("the overview", [&] { return server.Count("worldmap.minimap") == asked + 1; });
    player.Settle();
    return map;
  }

  std::vector<MsgWorldMapObject> buildings_;
};

// The castle and the wonders are drawn where they stand: a double tap on one's picture goes to it.
TEST_F(NewWorldMiniMapTest, ADoubleTapOnABuildingsPictureGoesToThatBuilding) {
  Open();
  std::vector<engine::Vec2> pictures;
  FindLandmarks(scene(), pictures);
  ASSERT_FALSE(pictures.empty()) << "the castle beside the home is in view";
  player.PressBack();
  player.Settle();
  for (const engine::Vec2 at : pictures) {
    NewWorldMiniMap& map = Open();
    player.TapAt(at);
    player.TapAt(at);
    player.Settle();
    ASSERT_TRUE(map.jump_chosen());
    const engine::Vec2 tile = map.chosen_tile();
    const bool on_a_building =
        std::ranges::any_of(buildings_, [&](const MsgWorldMapObject& building) {
          // Within the footprint of three tiles a side, from its corner.
          return std::abs(tile.x - building.x - 1) <= 2 && std::abs(tile.y - building.y - 1) <= 2;
        });
    EXPECT_TRUE(on_a_building) << "the picture at " << at.x << "," << at.y << " went to " << tile.x
                               << "," << tile.y;
  }
}

// The picture hangs 54 points below its content and shows a place of the map 86 points above that
// place scaled down: the own castle's mark stands there by its lower-left corner, a little higher,
// and a double tap there goes to the castle.
TEST_F(NewWorldMiniMapTest, TheHomesMarkAndATapStandWhereThePictureShowsTheHome) {
  NewWorldMiniMap& window = Open();
  const engine::Sprite* picture = FindPicture(scene());
  ASSERT_NE(picture, nullptr);
  const engine::Rect drawn = picture->GetWorldBounds();
  const float k = map_->getContentSize().width / drawn.width;
  const engine::Vec2 scaled = map_->getObjectCenterPosition(Home()) / k;
  const engine::Vec2 place = engine::Vec2(drawn.x, drawn.y + 54) + scaled + engine::Vec2(0, 86);
  const float height = static_cast<float>(ScreenHeight());
  const std::vector<support::Seen> seen = player.FindAll("My castle");
  const auto mark = std::ranges::find(seen, "world_Battlefield:0:0", &support::Seen::source);
  ASSERT_NE(mark, seen.end());
  EXPECT_NEAR(mark->bounds.x, place.x, 1);
  EXPECT_NEAR(height - mark->bounds.MaxY(), place.y + 3, 1);
  const engine::Vec2 tap{place.x, height - place.y};
  player.TapAt(tap);
  player.TapAt(tap);
  player.Settle();
  ASSERT_TRUE(window.jump_chosen());
  const engine::Vec2 tile = window.chosen_tile();
  EXPECT_LE(std::abs(tile.x - 65) + std::abs(tile.y - 71), 1) << tile.x << "," << tile.y;
}

}  // namespace
