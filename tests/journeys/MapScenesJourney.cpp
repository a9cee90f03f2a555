// The dungeon and new world scenes: each is reached with its menu bar and left the way its view
// asks. The conquest has journeys of its own.
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "support/CityJourney.h"

namespace {

class MapScenesJourney : public support::CityJourney {
 protected:
  void WaitForKind(SCENE_TYPE kind) {
    player.WaitUntil("the scene's change", [kind] { return Scenes().current_kind() == kind; });
  }
};

TEST_F(MapScenesJourney, TheDungeonsAskForTheLandsAndAreLeftForTheWorldMap) {
  Scenes().SceneChange(SCENE_DUNGEON);
  player.WaitUntil("the list of lands", [this] { return server.Count("land.index") == 1; });
  player.WaitUntil("the dungeons", [this] { return server.Count("land.dungeon") == 1; });
  player.WaitFor("Cave of Echoes");
  player.Settle();
  player.PressBack();
  WaitForKind(SCENE_WORLDMAP);
  EXPECT_EQ(Scenes().previous_kind(), SCENE_DUNGEON);
  player.WaitUntil("the world map's lands", [this] { return server.Count("land.index") == 2; });
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
}

// A lord's castle is looked for and shown; the back key leaves the map for the city.
TEST_F(MapScenesJourney, TheNewWorldFindsALordAndIsLeftForTheCityByItsMap) {
  Scenes().SceneChange(SCENE_NEWWORLD, NewWorldMapSceneData{.target_lord_id = "Morcant"});
  WaitForScene(scene_tags::kNewWorld.scene);
  player.WaitUntil("the lord's place", [this] { return server.Count("worldmap.find") == 1; });
  player.WaitFor("X:72 Y:66");
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Scenes().previous_kind(), SCENE_NEWWORLD);
}

}  // namespace
