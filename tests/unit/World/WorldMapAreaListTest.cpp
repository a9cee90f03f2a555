// The list of a land's fields, as the land layer opens it.
#include <optional>

#include "Common/Models/GameController.h"
#include "Network/SvPacketAdapter.h"
#include "World/WorldMapArea.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/WorldMap.h"
#include "support/Stage.h"

namespace {

class WorldMapAreaListTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    world_ani_ = AniFileResourceManager::Get()->GetAnifileData("Common/world_ani");
  }

  // The coast, slid in as after the land layer's zoom.
  WorldMapArea& OpenCoast() {
    MsgLandIndexResponse lands;
    const std::vector<standins::Land> of_server =
        server.account().State<standins::WorldLands>().lands;
    for (const standins::Land& land : of_server) lands.area_simples.push_back(land.area);
    SvPacketAdapter::ConvertPacket(lands);
    auto& area = Open<WorldMapArea>(0, world_ani_, nullptr, &scene(), EFFECT_SOUND_TYPE::TabSelect);
    player.WaitUntil("the fields", [&] { return area.GetNetOk(); });
    area.EntryView();
    player.Wait(std::chrono::seconds(1));
    player.Settle();
    return area;
  }

  AniFileData* world_ani_ = nullptr;
};

TEST_F(WorldMapAreaListTest, AHeroLentByTheLegionJoinsThePartyThatCampsOnAField) {
  OpenCoast();
  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
  player.WaitFor("Heroes lent by other lords");
  player.TapHeroCard("Thorne");
  player.Tap("Select");
  player.WaitUntil("the party", [&] { return server.Count("land.setparty") == 1; });
  const auto& request = server.Last<MsgLandSetpartyRequest>();
  EXPECT_EQ(request.field_id, "COAST_1");
  EXPECT_EQ(request.support_lord_id, "lord-Thorne");
}

// An entry takes the taps where it is drawn: one on its top, above its name, chooses it and not
// the entry above it.
TEST_F(WorldMapAreaListTest, ATapOnTheTopOfAnEntryChoosesThatEntry) {
  OpenCoast();
  const auto name = player.Find("Saltmarsh Reach");
  ASSERT_TRUE(name);
  player.TapAt({name->bounds.Center().x, name->bounds.y - 10});
  player.PickHero("Aldric");
  player.WaitFor("Heroes lent by other lords");
  player.Tap("Select");
  player.WaitUntil("the party", [&] { return server.Count("land.setparty") == 1; });
  EXPECT_EQ(server.Last<MsgLandSetpartyRequest>().field_id, "COAST_2");
}

// A field's entry: the party's mark and word under its icon, the word of the reward right of
// them, and the reward's icon and amount after that word, none over another.
TEST_F(WorldMapAreaListTest, AnEntryShowsItsPartyUnderTheIconAndItsRewardBesideIt) {
  OpenCoast();
  const auto name = player.Find("Tidewater Flats");
  ASSERT_TRUE(name);
  // Of the words every entry has, the ones of this entry: the nearest below its name.
  const auto in_entry = [&](std::string_view word) -> std::optional<support::Seen> {
    std::optional<support::Seen> nearest;
    for (const support::Seen& seen : player.FindAll(word)) {
      const int below = seen.bounds.y - name->bounds.y;
      if (!seen.source.empty() || below <= 0) continue;  // A text, not a picture's caption.
      if (!nearest || below < nearest->bounds.y - name->bounds.y) nearest = seen;
    }
    return nearest;
  };
  const auto army = in_entry("No party");
  const auto reward = in_entry("Reward");
  const auto amount = in_entry("12,000");
  ASSERT_TRUE(army && reward && amount);
  // The name stands at (30, 40) in its entry, its middle on that line.
  const int left = name->bounds.x - 30;
  const int top = name->bounds.Center().y - 40;
  EXPECT_NEAR(army->bounds.x - left, 90, 2);
  EXPECT_NEAR(army->bounds.Center().y - top, 177, 2);
  EXPECT_LE(army->bounds.width, 90);
  EXPECT_NEAR(reward->bounds.x - left, 240, 2);
  EXPECT_NEAR(reward->bounds.Center().y - top, 168, 2);
  EXPECT_GE(amount->bounds.x, reward->bounds.x + reward->bounds.width + 44);
  EXPECT_LE(amount->bounds.x + amount->bounds.width, left + 510);
}

// A target left by a battle of another kind has no result here: it is dropped, and the list is
// idle at once.
TEST_F(WorldMapAreaListTest, AResultOfAnotherKindLeavesTheListIdle) {
  Game().SetGameTargetData(game_target::kPvp, 1, 0);
  OpenCoast();
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
}

// The battle with an invader is told once the list has slid in: a loss leaves the list to the
// player, a rout goes on into the field that the invader held.
TEST_F(WorldMapAreaListTest, AnInvadersBattleIsToldAndARoutOpensItsField) {
  Game().SetGameTargetData(game_target::kDevan, 0, 0);
  Game().navigation.field_index = 0;
  WorldMapArea& lost = OpenCoast();
  player.WaitFor("The invader holds the field.");
  EXPECT_TRUE(player.Sees("Rest your party and strike again before the invader leaves."));
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  player.TapAt({360, 600});
  player.WaitUntilGone("The invader holds the field.");
  player.Wait(std::chrono::seconds(1));
  EXPECT_FALSE(lost.field_view());

  ReturnToStage();
  Game().SetGameTargetData(game_target::kDevan, 1, 0);
  WorldMapArea& won = OpenCoast();
  player.WaitFor("The invader is routed!");
  player.TapAt({360, 600});
  player.WaitUntil("the field", [&] { return won.field_view() != nullptr; });
  player.WaitUntil("its encounters", [&] { return server.Count("land.spawns") == 1; });
  EXPECT_EQ(server.Last<MsgLandSpawnsRequest>().field_id, "COAST_1");
}

// Raiders that follow an exploration end the field view, and camp on the field in the list until
// they are fought.
TEST_F(WorldMapAreaListTest, RaidersThatFollowAnExplorationCampOnTheFieldInTheList) {
  server.Edit([](standins::Account& account) {
    MsgParty& party = account.parties.emplace_back();
    party.field_id = "COAST_1";
    party.hero_ids = {account.heroes.front().id};
    account.lord.action_point = 10;
  });
  SignIn();
  WorldNameBar name_bar(&scene(), world_ani_, FIELD_KIND::World);
  name_bar.SetName("Realm of Sarvoth", "The Five Lands");
  Game().views.world_name_bar = &name_bar;
  WorldMapArea& area = OpenCoast();
  player.Tap("Tidewater Flats");
  player.WaitFor("Old oak");
  player.Wait(std::chrono::seconds(1));
  player.Settle();
  player.Tap("Old oak");
  player.Tap("Explore");
  player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
  player.WaitUntil("the field view to end", [&] { return !area.field_view(); });
  player.Wait(std::chrono::seconds(1));
  player.Settle();
  player.Screenshot("world-area-invader");
  EXPECT_TRUE(area.fields().front().is_set.devan_invader);
  EXPECT_TRUE(player.Sees("Grave Robbers Lv.9"));
  EXPECT_TRUE(player.Sees("Time left"));
  EXPECT_GT(Game().GetTaskRemainTime("INVADER", "COAST_1"), 0);

  // The party stands there already: a tap goes to the battle.
  player.Tap("Tidewater Flats");
  player.WaitFor("Attack");
  Game().views.world_name_bar = nullptr;
}

}  // namespace
