#include <gmock/gmock.h>

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Widgets/PanZoomLayer.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WorkWaitingBarController.h"
#include "animation/AniFileData.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/services/Wonders.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using engine::Vec2;
using standins::Fault;

class NewWorldTileLayerTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  void TearDown() override {
    layer_.reset();
    Stage::TearDown();
  }

  void OpenMap(std::string target = {}) {
    layer_ = std::make_shared<NewWorldTileLayer>(&scene(), target, 1);
    EveryFrame([layer = std::weak_ptr(layer_)] {
      if (const auto held = layer.lock()) held->ProcLogic();
    });
    player.WaitUntil("the map's objects", [this] { return !layer_->objects().empty(); });
    player.Settle();
  }

  // Where a tile's middle is on the screen, from the top-left corner.
  Vec2 ScreenOf(Vec2 tile) const {
    const SvTileMap& map = layer_->map();
    const engine::Size size = map.getTileSize();
    const PanZoomLayer& pan = layer_->pan_layer();
    const Vec2 at =
        pan.GetPosition() +
        (map.getPositionAt(tile) + Vec2(size.width / 2, size.height / 2)) * pan.GetScale();
    return {at.x, static_cast<float>(ScreenHeight()) - at.y};
  }
  Vec2 Centre() const { return layer_->map().last_cull_tile(); }
  void TapTile(Vec2 tile) { player.TapAt(ScreenOf(tile)); }

  // The map follows a drag only while it is idle and nothing holds it.
  bool Pans() {
    player.Settle();
    const Vec2 before = Centre();
    player.Drag({500, 700}, {300, 500}, 12);
    player.Settle();
    return Centre() != before;
  }

  const MsgWorldMapObject& Nearest(std::string_view kind) const {
    const MsgWorldMapObject* nearest = nullptr;
    int best = 1000;
    for (const MsgWorldMapObject& object : layer_->objects()) {
      const int distance = std::abs(object.x - 65) + std::abs(object.y - 71);
      if (object.type_object == kind && !object.is_ally && distance < best) {
        best = distance;
        nearest = &object;
      }
    }
    EXPECT_NE(nearest, nullptr) << kind;
    return *nearest;
  }

  std::shared_ptr<NewWorldTileLayer> layer_;
};

TEST_F(NewWorldTileLayerTest, TheIndexCentresTheHomeCastleAndALongPanScans) {
  OpenMap();
  // The castle covers 2 x 2 tiles, and its middle is the corner of the lower two.
  EXPECT_EQ(Centre(), Vec2(65, 71));
  EXPECT_TRUE(player.Sees("X:65 Y:71"));
  player.Screenshot("newworld-map");
  const int scans = server.Count("worldmap.scan");
  for (int drag = 0; drag < 4; ++drag) player.Drag({600, 300}, {100, 1000}, 20);
  player.Settle();
  EXPECT_GT(server.Count("worldmap.scan"), scans);
  const MsgWorldmapScanRequest scan = server.Last<MsgWorldmapScanRequest>();
  EXPECT_GT(std::abs(scan.x - 65) + std::abs(scan.y - 71), kScanDistance);
  EXPECT_LE(std::abs(scan.x - Centre().x) + std::abs(scan.y - Centre().y), kScanDistance);
}

// A pot or an invader keeps a tile of open ground on every side, and two from the central castle
// and the wonders, so that its picture and badge stand clear of its neighbours', of a castle's
// plate and of a wonder's roof.
TEST_F(NewWorldTileLayerTest, PotsAndInvadersKeepOpenGroundAroundThem) {
  OpenMap();
  const SvTileMap& map = layer_->map();
  const std::vector<MsgWorldMapObject>& objects = layer_->objects();
  int held = 0;
  for (const MsgWorldMapObject& one : objects) {
    if (!one.type_object.starts_with("RES_") && one.type_object != "INVADER") continue;
    ++held;
    for (const MsgWorldMapObject& other : objects) {
      if (&other == &one) continue;
      const MsgWorldMapOption size = map.getObjectOption(other);
      const int open = size.width >= 3 ? 2 : 1;
      const bool near = other.x - open <= one.x && one.x < other.x + size.width + open &&
                        other.y - open <= one.y && one.y < other.y + size.height + open;
      EXPECT_FALSE(near) << one.type_object << " at " << one.x << "," << one.y << " beside "
                         << other.type_object << " at " << other.x << "," << other.y;
    }
  }
  EXPECT_GT(held, 10);
}

// The nearest pot to the home castle that the player does not hold.
MsgWorldMapObject NearestPot(const std::vector<MsgWorldMapObject>& objects) {
  MsgWorldMapObject nearest;
  int best = 1000;
  for (const MsgWorldMapObject& object : objects) {
    const int distance = std::abs(object.x - 65) + std::abs(object.y - 71);
    if (object.type_object == "RES_GOLD" && !object.is_ally && distance < best) {
      best = distance;
      nearest = object;
    }
  }
  return nearest;
}

TEST_F(NewWorldTileLayerTest, APotIsGatheredByAMarchThatArrivesOnTheClock) {
  OpenMap();
  const MsgWorldMapObject pot = NearestPot(layer_->objects());
  ASSERT_FALSE(pot.place_id.empty());
  TapTile({pot.x, pot.y});
  player.WaitFor("Gather");
  EXPECT_EQ(server.Last<MsgWorldmapDetailRequest>().x, pot.x);
  EXPECT_TRUE(player.Sees("Info"));
  player.Screenshot("newworld-pot-menu");
  player.Tap("Gather");
  player.WaitFor("Auto");
  player.Tap("Auto");
  player.Screenshot("newworld-party");
  player.Tap("Attack");
  player.WaitUntil("the march", [this] { return !layer_->marches().bars().empty(); });
  const MsgWorldmapActionRequest action = server.Last<MsgWorldmapActionRequest>();
  EXPECT_EQ(action.action_id, "TAKE_GOLD");
  EXPECT_FALSE(action.hero_ids.empty());
  EXPECT_EQ(action.hero_ids.size(), action.slot_ids.size());
  const WorkWaitingBar& bar = *layer_->marches().bars().front();
  EXPECT_TRUE(bar.has_bar());
  EXPECT_GT(bar.line_node()->GetDots().size(), 0u);
  player.Settle();
  player.Screenshot("newworld-march");

  const int recents = server.Count("worldmap.recent");
  clock.Advance(std::chrono::seconds(bar.march().due_to + 2));
  player.WaitUntil("the arrival", [&] { return server.Count("worldmap.recent") > recents; });
  player.WaitUntil("the line to go", [this] { return layer_->marches().bars().empty(); });
  player.Settle();
  EXPECT_TRUE(player.Sees(Game().lord().name));
}

// A pot that stands against the far side of the home castle is the pot's, not the castle's.
TEST_F(NewWorldTileLayerTest, ATapBesideTheHomeCastleIsOnWhatStandsThere) {
  server.EditReply<MsgWorldmapIndexResponse>([](MsgWorldmapIndexResponse& reply) {
    MsgWorldMapObject& pot = reply.objects.emplace_back();
    pot.type_object = "RES_GOLD";
    pot.building_level = 1;
    pot.x = reply.home.x + 2;
    pot.y = reply.home.y;
    pot.place_id = "pot-beside";
  });
  OpenMap();
  const int details = server.Count("worldmap.detail");
  TapTile({66, 70});
  player.WaitUntil("the pot's details", [&] { return server.Count("worldmap.detail") > details; });
  EXPECT_EQ(server.Last<MsgWorldmapDetailRequest>().x, 66);
  EXPECT_EQ(server.Last<MsgWorldmapDetailRequest>().y, 70);
  EXPECT_FALSE(player.Sees("Move"));
}

// Whatever the server refuses, its message is shown and the map goes back to idle, free to pan.
TEST_F(NewWorldTileLayerTest, EveryRefusalLeavesTheMapIdleAndFreeToPan) {
  const struct {
    const char* method;
    std::function<void()> send;
  } kRefusals[] = {
      {"worldmap.scout",
       [&] {
         layer_->FocusTileMapPos({72, 66});  // Morcant's castle, under no truce.
         TapTile({72, 66});
         player.WaitFor("Attack");
         player.Tap("Attack");
       }},
      {"worldmap.action",
       [&] {
         const MsgWorldMapObject& pot = Nearest("RES_GOLD");
         layer_->FocusTileMapPos({pot.x, pot.y});
         TapTile({pot.x, pot.y});
         player.WaitFor("Gather");
         player.Tap("Gather");
         player.WaitFor("Auto");
         player.Tap("Auto");
         player.Tap("Attack");
       }},
      {"worldmap.invaderdetail",
       [&] {
         const MsgWorldMapObject& invader = Nearest("INVADER");
         layer_->FocusTileMapPos({invader.x, invader.y});
         TapTile({invader.x, invader.y});
       }},
  };
  OpenMap();
  for (const auto& refusal : kRefusals) {
    SCOPED_TRACE(refusal.method);
    server.Break(refusal.method, Fault::Refuse("Not now."));
    refusal.send();
    player.WaitFor("Not now.");
    player.WaitUntilGone("Not now.");
    EXPECT_EQ(server.Count(refusal.method), 1);
    EXPECT_TRUE(Pans());
    EXPECT_TRUE(std::ranges::none_of(Game().heroes(), &HeroModel::is_map_party))
        << "a march refused holds nobody";
  }

  // The search for a lord, sent before the map is first shown.
  layer_.reset();
  server.Break("worldmap.find", Fault::Refuse("Not now."));
  OpenMap("Morcant");
  player.WaitFor("Not now.");
  player.WaitUntilGone("Not now.");
  EXPECT_TRUE(Pans());
}

// In the event's second phase the map opens with that phase's banners before anything else: the
// search for a lord waits for them, and the count of invaders slain stays on the screen after.
TEST_F(NewWorldTileLayerTest, ThePhasesOpeningPlaysBeforeTheSearchForALord) {
  OpenMap();  // The season's event starts its clock when the map is first shown.
  layer_.reset();
  clock.Advance(std::chrono::hours(3));
  layer_ = std::make_shared<NewWorldTileLayer>(&scene(), "Morcant", 1);
  EveryFrame([layer = std::weak_ptr(layer_)] {
    if (const auto held = layer.lock()) held->ProcLogic();
  });
  player.WaitFor("The invaders march on the wonders!");
  EXPECT_EQ(server.Count("worldmap.find"), 0);
  // The phase's red line frames the map: across the screen 90 points below its top, and down both
  // edges from there to the foot.
  const std::vector<support::Seen> opening = support::Look();
  const auto drawn = [&opening](int frame, engine::Rect where) {
    return std::ranges::any_of(opening, [&](const support::Seen& one) {
      return one.source == "world_Battlefield:7:" + std::to_string(frame) && one.bounds == where;
    });
  };
  const float height = static_cast<float>(ScreenHeight());
  EXPECT_TRUE(drawn(0, {0, 90, 720, 10}));
  EXPECT_TRUE(drawn(1, {0, 90, 10, height - 90}));
  EXPECT_TRUE(drawn(2, {710, 90, 10, height - 90}));
  EXPECT_FALSE(player.Sees("Invaders slain"));
  // The banners' four seconds end the opening, while their text is still fading, half a second
  // behind them.
  player.WaitUntil("the search", [this] { return server.Count("worldmap.find") == 1; });
  EXPECT_TRUE(player.Sees("The invaders march on the wonders!"));
  player.Wait(std::chrono::milliseconds(600));
  EXPECT_FALSE(player.Sees("The invaders march on the wonders!"));
  player.Settle();
  // The count is read on its panel, in front of it: the player's kills, as the event's own
  // window counts them.
  const std::vector<support::Seen> seen = support::Look();
  const auto panel = std::ranges::find(seen, "world_Battlefield:2:7", &support::Seen::source);
  const std::string slain =
      "Invaders slain: " +
      std::to_string(server.account().State<standins::WonderSeason>().invaders_slain);
  const auto count = std::ranges::find(seen, slain, &support::Seen::text);
  ASSERT_NE(panel, seen.end());
  ASSERT_NE(count, seen.end());
  EXPECT_GT(count, panel);
  EXPECT_EQ(Centre(), Vec2(72, 66)) << "the search goes to the lord once the opening is over";
  player.Screenshot("newworld-phase-2");
}

// A party looking at a pot shows the pot from its bar's button. When that look fails on the way,
// the map goes back to idle with its menu closed, as a failed tap does, rather than to the title.
TEST_F(NewWorldTileLayerTest, AFailedLookAtAPotFromItsMarchLeavesTheMapIdle) {
  server.EditReply<MsgWorldmapIndexResponse>([](MsgWorldmapIndexResponse& reply) {
    for (const MsgWorldMapObject& object : reply.objects) {
      if (object.type_object != "RES_FOOD") continue;
      MsgWorldMapActor& look = reply.actors.emplace_back();
      look.home = reply.home;
      look.dest = object;
      look.action_id = "CHECK_RES";
      look.task_id = "look-1";
      look.due_to = 600;
      look.time_total = 600;
      return;
    }
  });
  OpenMap();
  ASSERT_EQ(layer_->marches().bar_count(), 1);
  server.Break("worldmap.detail", Fault::Fail());
  player.Tap("March details");
  player.WaitUntil("the look", [this] { return server.Count("worldmap.detail") == 1; });
  player.Settle();
  EXPECT_TRUE(Pans());
}

MsgWorldMapActor Actor(std::string action, std::string task, int due) {
  MsgWorldMapActor march;
  march.action_id = std::move(action);
  march.task_id = std::move(task);
  march.due_to = due;
  march.time_total = 60;
  march.dest.type_object = "RES_GOLD";
  return march;
}

TEST_F(NewWorldTileLayerTest, MarchBarsStackAndCloseUpAsTheirMarchesArrive) {
  const engine::RefPtr<AniFileData> art = AniFileData::AniLoad("Common/world_Battlefield");
  int arrivals = 0;
  WorkWaitingBarController marches(&scene(), &scene(), art.get(), {.arrived = [&] { ++arrivals; }});
  const MarchLine barred{.start = {0, 0}, .end = {300, 0}, .total_seconds = 60, .has_bar = true};
  marches.Add(Actor("TAKE_GOLD", "a", 30), {.start = {0, 0},
                                            .end = {300, 0},
                                            .total_seconds = 60,
                                            .remaining_seconds = 30,
                                            .has_bar = true});
  marches.Add(Actor("BATTLE", "b", 0), barred);
  marches.Add(Actor("TAKE_FOOD", "c", 30), {.start = {0, 0},
                                            .end = {300, 0},
                                            .total_seconds = 60,
                                            .remaining_seconds = 30,
                                            .has_bar = true});
  marches.Add(Actor("CHECK_RES", "d", 30), {.start = {0, 0},
                                            .end = {10, 0},
                                            .total_seconds = 60,
                                            .remaining_seconds = 30,
                                            .has_bar = true});
  EXPECT_EQ(marches.bar_count(), 4);
  EXPECT_TRUE(marches.IsEntryAction("c"));
  const WorkWaitingBar& check = *marches.bars()[3];
  EXPECT_FALSE(check.marker());
  EXPECT_FALSE(check.line_node());
  EXPECT_EQ(marches.bars()[0]->dot_count(), 15);

  // The march due now still has its last second.
  marches.ProcLogic();
  EXPECT_EQ(marches.bars().size(), 4u);
  clock.Advance(2s);
  marches.ProcLogic();
  EXPECT_EQ(arrivals, 1);
  ASSERT_EQ(marches.bars().size(), 3u);
  EXPECT_EQ(marches.bar_count(), 3);
  EXPECT_EQ(marches.TagOf(*marches.bars()[1]), 2);
  EXPECT_EQ(marches.bars()[1]->task_id(), "c");

  // A reply's place as far as its numbers go: the line across the map has a bounded count of dots.
  marches.Add(Actor("TAKE_GOLD", "e", 30),
              {.start = {0, 0}, .end = {2.7e11f, 0}, .total_seconds = 60, .remaining_seconds = 30});
  EXPECT_EQ(marches.bars().back()->dot_count(), 10'000);
}

}  // namespace
