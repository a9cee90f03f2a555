// The new world from the city: its season map around the home castle, a typed jump to a gold mine,
// the march that gathers it, the castle's move that the server refuses, and the mini map's jump.
#include <cstdlib>

#include "animation/DesignSpace.h"
#include "messages/WorldmapMessages.h"
#include "support/Journey.h"

namespace {

class NewWorldJourney : public support::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.EditReply<MsgWorldmapIndexResponse>([this](auto& reply) { objects_ = reply.objects; });
  }

  void EnterNewWorld() {
    EnterCity();
    player.Tap("New World");
    player.WaitFor("My castle");
    player.WaitFor("X:65 Y:71");
    player.Settle();
  }

  // The nearest gold mine to the home castle that nobody holds.
  MsgWorldMapObject NearestMine() const {
    MsgWorldMapObject nearest;
    int best = 1000;
    for (const MsgWorldMapObject& object : objects_) {
      const int distance = std::abs(object.x - 65) + std::abs(object.y - 71);
      if (object.type_object == "RES_GOLD" && object.name.empty() && distance < best) {
        best = distance;
        nearest = object;
      }
    }
    return nearest;
  }

  void TypeInto(std::string_view box, int value) {
    player.Tap(box);
    player.Type(std::to_string(value));
    player.PressEnter();
    player.WaitFor(std::to_string(value));
  }

  void TapMiddle() { player.TapAt({360, static_cast<float>(ScreenHeight()) / 2}); }

  std::vector<MsgWorldMapObject> objects_;
};

TEST_F(NewWorldJourney, AGoldMineIsFoundByItsCoordinatesAndGatheredByAMarch) {
  EnterNewWorld();
  EXPECT_EQ(server.Count("worldmap.index"), 1);
  player.Screenshot("newworld-scene");
  const MsgWorldMapObject mine = NearestMine();
  ASSERT_FALSE(mine.place_id.empty());

  player.Tap("X:65 Y:71");
  player.WaitFor("Go to a place");
  TypeInto("65", mine.x);
  TypeInto("71", mine.y);
  player.Screenshot("newworld-jump");
  player.Tap("Find him");
  player.WaitUntilGone("Go to a place");
  player.Settle();
  const MsgWorldmapScanRequest scan = server.Last<MsgWorldmapScanRequest>();
  EXPECT_EQ(scan.x, mine.x);
  EXPECT_EQ(scan.y, mine.y);
  EXPECT_TRUE(player.Sees(fmt::format("X:{} Y:{}", mine.x, mine.y)));

  TapMiddle();
  player.WaitFor("Gather");
  EXPECT_EQ(server.Last<MsgWorldmapDetailRequest>().x, mine.x);
  player.Screenshot("newworld-menu");
  player.Tap("Gather");
  player.WaitFor("Recommend");
  player.Tap("Recommend");
  player.Tap("Attack");
  player.WaitFor("Gold mine");
  const MsgWorldmapActionRequest march = server.Last<MsgWorldmapActionRequest>();
  EXPECT_EQ(march.action_id, "TAKE_GOLD");
  EXPECT_FALSE(march.hero_ids.empty());
  player.Screenshot("newworld-march");

  clock.Advance(2min);
  player.WaitUntil("the arrival", [this] { return server.Count("worldmap.recent") > 0; });
  player.WaitUntilGone("Gold mine");
  player.Settle();
  EXPECT_TRUE(player.Sees(server.account().lord.name));
}

TEST_F(NewWorldJourney, ARefusedMoveLeavesTheMapToPanAndTheMiniMapJumps) {
  EnterNewWorld();
  TapMiddle();
  player.WaitFor("Move");
  player.Tap("Move");
  player.WaitFor("Move");
  player.Drag({500, 700}, {300, 500}, 12);
  player.Settle();
  server.Break("worldmap.move", standins::Fault::Refuse("The castle cannot stand there."));
  player.Tap("Move");
  player.WaitFor("Move the castle");
  player.Tap("OK");
  player.WaitFor("The castle cannot stand there.");
  player.WaitUntilGone("The castle cannot stand there.");
  player.Settle();
  EXPECT_EQ(server.Count("worldmap.move"), 1);
  const auto before = player.Find("X:");
  player.Drag({300, 800}, {600, 400}, 12);
  player.Settle();
  EXPECT_FALSE(player.SeesExactly(before->text)) << "the map no longer pans";

  player.Tap("Mini map");
  player.WaitFor("My castle");
  player.Settle();
  player.Screenshot("newworld-minimap");
  const int scans = server.Count("worldmap.scan");
  player.TapAt({300, 500});
  player.TapAt({305, 505});
  player.WaitUntil("the jump", [&] { return server.Count("worldmap.scan") > scans; });
  player.Settle();
}

}  // namespace
