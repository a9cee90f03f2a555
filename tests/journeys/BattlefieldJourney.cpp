// The legion battlefield as a member plays it: the two legions and their members, the events'
// bars and their countdowns.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Battlefield;

class BattlefieldJourney : public support::CityJourney {
 protected:
  void OpenBattlefield() {
    player.Tap("Battlefield");
    player.WaitFor("Running events");
  }

  // The lowest on the screen of the things that show this name.
  void TapLowest(std::string_view name) {
    const auto seen = player.FindAll(name);
    ASSERT_FALSE(seen.empty()) << name;
    const auto lowest = std::ranges::max(seen, {}, [](const auto& one) { return one.bounds.y; });
    player.TapAt(
        {lowest.bounds.x + lowest.bounds.width / 2, lowest.bounds.y + lowest.bounds.height / 2});
  }
};

TEST_F(BattlefieldJourney, BothLegionsAndTheirMembersAreShown) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    OpenBattlefield();
    player.Settle();
    player.Screenshot(StringFormat("battlefield-hub-%d", height));
    player.Tap("Close");
    player.WaitUntilGone("Running events");
  }
  OpenBattlefield();
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("Ashen Crows"));
  EXPECT_TRUE(player.Sees("Won 31, lost 12"));

  player.TapBeside("Members", "Iron Oath");
  player.WaitFor("Allies:Iron Oath(4)");
  EXPECT_EQ(server.Count("legion.mylegionmember"), 1);
  player.Settle();
  player.Screenshot("battlefield-members-own");
  EXPECT_TRUE(player.Sees("Leader"));
  EXPECT_TRUE(player.Sees("Vice leader"));
  player.Tap("Aldwyn");
  player.WaitFor("Close");
  EXPECT_EQ(server.Last<MsgLegionCheckRequest>().target_id, "lord-aldwyn");
  player.Screenshot("battlefield-members-heroes");
  player.PressBack();
  player.WaitFor("Allies:Iron Oath(4)");
  player.Tap("OK");
  player.WaitUntilGone("Allies:Iron Oath(4)");

  TapLowest("Members");
  player.WaitFor("Enemy:Ashen Crows(5)");
  player.Settle();
  player.Screenshot("battlefield-members-enemy");
  EXPECT_TRUE(player.Sees("Skarn"));
  player.PressBack();
  player.WaitUntilGone("Enemy:Ashen Crows(5)");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(BattlefieldJourney, AnEnemyLordIsReconnoitredAndAttackedOnceTheFortressHasFallen) {
  OpenBattlefield();
  player.TapBeside("Enter", "Legion Battle");
  player.WaitFor("Ashen Crows(5)");
  player.Settle();
  player.Screenshot("battlefield-targets-fortress");
  EXPECT_EQ(player.FindAll("Fortress").size(), 5u);
  EXPECT_FALSE(player.Sees("Practice"));

  // The fortress stands for three hours; the reconnaissance needs none of that.
  player.TapBeside("Reconnoitre", "Skarn");
  player.WaitFor("29,350");
  EXPECT_EQ(server.Last<MsgLegionReconRequest>().target_id, "lord-skarn");
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);

  clock.Advance(std::chrono::hours(3));
  player.WaitFor("Practice");
  player.Settle();
  player.Screenshot("battlefield-targets-open");
  EXPECT_TRUE(player.Sees("29,350")) << "the reconnaissance outlives the fortress";
  EXPECT_TRUE(player.Sees("Peace shield"));

  player.TapBeside("Attack", "Skarn");
  player.WaitFor("Tactics");
  EXPECT_EQ(server.Last<MsgLegionScoutRequest>().target_id, "lord-skarn");
  player.Screenshot("battlefield-targets-tactics");
  player.PressBack();
  player.WaitUntilGone("Tactics");

  player.Tap("Practice");
  player.WaitFor("neither medals nor spoils");
  player.Tap("OK");
  player.WaitFor("no spoils");
  player.Screenshot("battlefield-targets-no-spoils");
  player.Tap("Cancel");
  player.WaitUntilGone("no spoils");
  player.PressBack();
  player.WaitFor("Running events");
}

TEST_F(BattlefieldJourney, WithoutAnOpponentOnlyTheOwnLegionAndItsEventsShow) {
  server.Edit([](Account& account) { account.State<Battlefield>().enemies.clear(); });
  OpenBattlefield();
  player.Settle();
  player.Screenshot("battlefield-hub-alone");
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_FALSE(player.Sees("Ashen Crows"));
  EXPECT_FALSE(player.Sees("Legion Battle"));
  EXPECT_FALSE(player.Sees("Conquest"));
  EXPECT_TRUE(player.Sees("Arena Season"));
}

}  // namespace
