#include "Common/Models/GameController.h"
#include "Conquest/ConquestCampWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/Stage.h"

namespace {

using standins::Account;

class ConquestCampWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // Two parties of the player's, in the second and the fifth fort.
  void StationTwoParties() {
    server.Edit([](Account& account) {
      const std::vector<MsgHero>& heroes = account.heroes;
      standins::StationParty(account, standins::FindFort(account, "F02"), 1,
                             {heroes[0].id, heroes[1].id}, {0, 1});
      standins::StationParty(account, standins::FindFort(account, "F05"), 2, {heroes[2].id}, {0});
    });
  }

  MsgCtf Record() {
    Account account = server.account();
    return standins::ConquestRecord(account);
  }
};

TEST_F(ConquestCampWindowTest, WithoutPartiesItSaysSo) {
  MsgCtf ctf = Record();
  auto& window = OpenAndKeep<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("None of your parties stands in a fort.");
  // The event's own limit, which the map's camp button counts against too.
  ASSERT_EQ(ctf.my_party_count_max, 3);
  EXPECT_TRUE(player.Sees("0/3"));
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_FALSE(window.parties_changed());
}

// A withdrawal renumbers the rest, counts one party less, and tells the map to draw its forts
// again.
TEST_F(ConquestCampWindowTest, AWithdrawnPartyLeavesTheListAndTheRecord) {
  StationTwoParties();
  MsgCtf ctf = Record();
  auto& window = OpenAndKeep<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("1.Ashford");
  EXPECT_TRUE(player.Sees("2.Highkeep"));
  EXPECT_TRUE(player.Sees("2/3"));
  player.Screenshot("conquest-camp");
  player.TapBeside("Withdraw", "1.Ashford");
  player.WaitFor("Withdraw this party from its fort? Its heroes come home.");
  player.Tap("OK");
  player.WaitFor("1.Highkeep");
  EXPECT_TRUE(player.Sees("1/3"));
  EXPECT_EQ(server.Last<MsgLegionRetreatctfpartyRequest>().fort_id, "F02");
  EXPECT_EQ(server.Last<MsgLegionRetreatctfpartyRequest>().slot_id, 1);
  EXPECT_EQ(ctf.my_party_count, 1);
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.parties_changed());
}

// Outside the set-up the parties stay where they are; a refused list still lets the player out.
TEST_F(ConquestCampWindowTest, NoWithdrawalOutsideTheSetUpAndARefusedListStillCloses) {
  StationTwoParties();
  MsgCtf ctf = Record();
  ctf.battle_phase = "STANDBY";
  Open<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("1.Ashford");
  EXPECT_FALSE(player.Sees("Withdraw"));
  player.PressBack();
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });

  server.Break("legion.ctfmyparty", standins::Fault::Refuse("The camp is being counted."));
  Open<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("The camp is being counted.");
  player.WaitUntilGone("The camp is being counted.");
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
}

}  // namespace
