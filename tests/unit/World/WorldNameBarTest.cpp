/*
 * Checks the name bar on its own: its two texts, the gauge that replaces the second text inside a
 * field, the slide in and out, and the help button of the dungeon's bar. Each test builds a bar on
 * the stage's scene, where it starts hidden, so SetInMove and a wait of 300 milliseconds come
 * before checks of what is seen. Positions and widths are read from the bar directly.
 */
#include "Common/Widgets/SvLabelTTF.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "support/Stage.h"

namespace {

class WorldNameBarTest : public support::Stage {
 protected:
  AniFileData* world_ani() {
    return AniFileResourceManager::Get()->GetAnifileData("Common/world_ani");
  }
};

TEST_F(WorldNameBarTest, AFieldShowsItsNameAndHowFarItIsExplored) {
  WorldNameBar bar(&scene(), world_ani(), FIELD_KIND::World);
  bar.SetName("Realm of Sarvoth", "The Five Lands");
  bar.SetInMove();
  player.Wait(std::chrono::milliseconds(300));
  EXPECT_TRUE(player.Sees("The Five Lands"));
  EXPECT_FALSE(bar.gauge_shown());

  bar.SetName2("Tidewater Flats", 40, world_ani());
  player.Settle();
  player.Screenshot("world-name-bar-field");
  EXPECT_TRUE(player.Sees("Tidewater Flats"));
  EXPECT_TRUE(player.Sees("40%"));
  EXPECT_FALSE(player.Sees("The Five Lands"));
  EXPECT_TRUE(bar.gauge_shown());
  // 40 percent of the full 180 is 72.
  EXPECT_EQ(bar.gauge_width(), 72);

  // Back on the lands, the second text is a text again and the gauge goes.
  bar.SetName("Realm of Sarvoth", "The Five Lands");
  EXPECT_FALSE(bar.gauge_shown());
  EXPECT_TRUE(player.Sees("The Five Lands"));
}

TEST_F(WorldNameBarTest, TheGaugeRunsFromNothingToItsWholeLength) {
  WorldNameBar bar(&scene(), world_ani(), FIELD_KIND::World);
  // Before any name there is no label to write to, but the gauge still shows.
  bar.SetName2("Tidewater Flats", 100, world_ani());
  EXPECT_EQ(bar.name_label(), nullptr);
  EXPECT_TRUE(bar.gauge_shown());
  EXPECT_EQ(bar.gauge_width(), 180);
  bar.SetName2("", 0, world_ani());
  EXPECT_EQ(bar.gauge_width(), 0);
}

TEST_F(WorldNameBarTest, TheBarSlidesByItsPlatesWidthAndRestartsEachSlide) {
  WorldNameBar bar(&scene(), world_ani(), FIELD_KIND::World);
  const int distance = bar.slide_distance();
  ASSERT_GT(distance, 0);
  // A new bar stands a whole slide distance to the right of its shown place, which is x = 0.
  EXPECT_EQ(bar.layer()->GetPosition().x, distance);

  bar.SetInMove();
  player.Wait(std::chrono::milliseconds(300));
  EXPECT_EQ(bar.layer()->GetPosition().x, 0);
  // Sliding in again starts from hidden; sliding out always starts from the shown place.
  bar.SetInMove();
  // Read without a wait: starting a slide puts the bar at that slide's starting place at once.
  EXPECT_EQ(bar.layer()->GetPosition().x, distance);
  bar.SetOutMove();
  EXPECT_EQ(bar.layer()->GetPosition().x, 0);
  player.Wait(std::chrono::milliseconds(300));
  EXPECT_EQ(bar.layer()->GetPosition().x, distance);
  bar.SetInMove();
  // Overrides the slide in that has just begun; the wait shows that nothing of it still moves the
  // bar afterwards.
  bar.SetOutMove_ToEnd();
  player.Wait(std::chrono::milliseconds(300));
  EXPECT_EQ(bar.layer()->GetPosition().x, distance);
}

TEST_F(WorldNameBarTest, OnlyTheDungeonsBarHasAHelpButton) {
  WorldNameBar world(&scene(), world_ani(), FIELD_KIND::World);
  EXPECT_FALSE(world.TouchHelp());
  EXPECT_FALSE(world.ProcBtnHelp());

  WorldNameBar dungeon(&scene(), world_ani(), FIELD_KIND::Dungeon);
  dungeon.SetName("Cave 12F", "1,500");
  dungeon.SetInMove();
  player.Wait(std::chrono::milliseconds(300));
  player.Screenshot("world-name-bar-dungeon");
  EXPECT_TRUE(player.Sees("Escape reward"));
  bool helped = false;
  // Both calls are needed in each round: TouchHelp takes the press and ProcBtnHelp reports the
  // button's action.
  Poll([&] {
    if (dungeon.TouchHelp()) helped = false;
    if (dungeon.ProcBtnHelp()) helped = true;
    return helped;
  });
  player.TapAt({kScreenWidth - 32, 200});
  player.Settle();
  EXPECT_TRUE(helped);
}

}  // namespace
