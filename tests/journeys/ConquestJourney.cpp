// The legions' conquest as a member plays it: the map in each phase, a fort's window with its
// siege works and parties, and the way out of the map.
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Conquest.h"
#include "support/CityJourney.h"

namespace {

using namespace std::chrono_literals;
using standins::Account;
using standins::Conquest;

constexpr char kSetupHelp[] = "The conquest has begun!";

class ConquestJourney : public support::CityJourney {
 protected:
  void EnterConquest() {
    player.Tap("Battlefield");
    player.WaitFor("Running events");
    player.Drag({360, 900}, {360, 300});
    player.Settle();
    player.TapBeside("Enter", "Setting up");
    WaitForMap(1);
  }
  void WaitForMap(int replies) {
    player.WaitUntil("the event", [&] { return server.Count("legion.ctfinfo") == replies; });
    player.WaitFor("Redwall");
    player.Settle();
    if (player.Sees(kSetupHelp)) {
      player.Tap("OK");
      player.WaitUntilGone(kSetupHelp);
    }
  }
  // A fort takes taps on its picture, which stands over its name.
  void TapFort(std::string_view name) {
    const engine::Rect plate = player.Find(name)->bounds;
    player.TapAt({plate.Center().x, plate.y - 40});
  }
  // The fort's set-up help is shown once a run.
  void OpenFort(std::string_view name) {
    TapFort(name);
    player.WaitFor("Effects");
    player.Settle();
    if (player.Sees("Send a party into a free slot.")) {
      player.Tap("OK");
      player.WaitUntilGone("Send a party into a free slot.");
    }
  }
  void StationParty(std::string_view fort_id, int slot) {
    server.Edit([&](Account& account) {
      standins::StationParty(account, standins::FindFort(account, fort_id), slot,
                             {account.heroes.front().id}, {0});
    });
  }
};

TEST_F(ConquestJourney, TheMapFollowsThePhasesAndIsLeftWhenTheStandByEnds) {
  EnterConquest();
  player.Screenshot("conquest-setup");
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("Ashen Crows"));
  EXPECT_TRUE(player.Sees("0 / 3"));
  player.Drag({600, 900}, {200, 500});
  player.Settle();
  player.Screenshot("conquest-setup-east");
  EXPECT_TRUE(player.Sees("Wolfcrag"));

  clock.Advance(30min + 1s);
  player.WaitUntil("the new phase", [&] { return server.Count("legion.ctfinfo") == 2; });
  player.WaitFor("Standing by");
  player.Settle();
  player.Screenshot("conquest-standby");

  clock.Advance(5min + 1s);
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Scenes().current_kind(), SCENE_CITY);
  EXPECT_EQ(server.Count("legion.ctfinfo"), 2);
}

TEST_F(ConquestJourney, TheBackKeyLeavesTheMapForTheCity) {
  EnterConquest();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Scenes().previous_kind(), SCENE_CONQUEST);
}

TEST_F(ConquestJourney, AFortIsDevelopedAndItsPartyWithdrawn) {
  StationParty("F05", 1);
  EnterConquest();
  OpenFort("Highkeep");
  player.Screenshot("conquest-fort-setup");
  EXPECT_EQ(server.Last<MsgLegionCtffortRequest>().fort_id, "F05");

  EXPECT_TRUE(player.SeesExactly("Lv.1"));
  for (const int times : {1, 2}) {
    player.Tap("Develop");
    player.WaitUntil("the siege works", [&] { return server.Count("legion.devsiege") == times; });
    player.WaitFrames(30);
    player.Screenshot(times == 1 ? "conquest-siege-counting" : "conquest-siege-level");
    player.TapAt({360, 640});  // The banner of the count goes at a tap.
    player.WaitFrames(60);
    player.Settle();
  }
  player.Screenshot("conquest-fort-developed");
  EXPECT_TRUE(player.SeesExactly("Lv.2"));
  EXPECT_TRUE(player.Sees("38/60"));

  player.Tap("Withdraw");
  player.WaitFor("Its heroes come home.");
  player.Tap("OK");
  player.WaitUntil("the retreat", [&] { return server.Count("legion.retreatctfparty") == 1; });
  EXPECT_EQ(server.Last<MsgLegionRetreatctfpartyRequest>().slot_id, 1);
  player.Settle();
  // With no party left here, the lord has no works to develop: the button wears its disabled
  // look and takes no tap.
  EXPECT_FALSE(player.Sees("Withdraw"));
  EXPECT_TRUE(player.Sees("Window_Common:12:23"));
  player.Tap("Develop");
  player.Settle();
  EXPECT_EQ(server.Count("legion.devsiege"), 2);
  player.PressBack();
  player.WaitUntilGone("Effects");
  player.Screenshot("conquest-after-fort");
}

// A party sent to a fort is out of the city until it retreats or the battle is over: the army
// counts its troops in camps, the roster and the hero's page say that it holds a fort, as the
// server holds its heroes.
TEST_F(ConquestJourney, APartySentToAFortIsCountedInCampsAndNamedAtItsFort) {
  EnterConquest();
  OpenFort("Thornby");
  player.Tap("Deploy");
  player.WaitFor("Auto");
  player.Settle();
  player.Tap("OK");
  player.WaitUntil("the party", [&] { return server.Count("legion.setctfparty") == 1; });
  player.WaitFor("Withdraw");
  player.Settle();
  player.PressBack();
  player.WaitUntilGone("Effects");
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();

  Account account = server.account();
  ASSERT_EQ(account.State<Conquest>().parties.size(), 1u);
  std::vector<MsgHero> stationed;
  for (const MsgHero& in_party : account.State<Conquest>().parties.front().heroes) {
    const MsgHero& hero = account.Hero(in_party.id);
    EXPECT_TRUE(hero.is_locked && hero.is_ctf_party) << hero.name << " is held in the fort";
    stationed.push_back(hero);
  }
  ExpectHeldOutOfTheCity(stationed, "Conquest", "Holding a fort", "a-fort");

  // Once the battle is over the mail tells how the event ended, its window the event's own count
  // of the forts.
  const MsgSetting& setting = account.setting;
  clock.Advance(std::chrono::minutes(setting.ctf_army_set_time + setting.ctf_battle_wait_time +
                                     setting.ctf_battle_progress_time));
  account = server.account();
  ASSERT_EQ(standins::ConquestPhase(account).phase, "RESULT");
  const MsgCtf ended = standins::ConquestRecord(account);
  const std::string& own = account.State<standins::Battlefield>().own.id;
  int held[2] = {0, 0};
  for (const MsgFortSimple& fort : ended.fort_simples) {
    if (!fort.winner_legion_id.empty()) ++held[fort.winner_legion_id == own ? 0 : 1];
  }
  const bool won = ended.winner_legion_id == own;
  const std::string title = won ? "Your legion won the conquest" : "Your legion lost the conquest";
  ExpectReportedInTheMail({title}, account.now, {}, "a-fort-mail");
  player.Tap(title);
  player.WaitFor("Medallists");
  player.Settle();
  player.Screenshot("a-fort-mail-report");
  EXPECT_TRUE(player.Sees(std::to_string(held[0]) + " : " + std::to_string(held[1])));
}

TEST_F(ConquestJourney, TheSetUpsEndClosesAnOpenFortAndAsksForTheEventAgain) {
  EnterConquest();
  OpenFort("Stonegate");
  clock.Advance(30min + 1s);
  player.WaitUntil("the new phase", [&] { return server.Count("legion.ctfinfo") == 2; });
  player.WaitUntilGone("Effects");
  player.WaitFor("Standing by");
  OpenFort("Stonegate");
  player.Screenshot("conquest-fort-standby");
  EXPECT_FALSE(player.Sees("Withdraw"));
  player.Tap("Develop");
  player.Settle();
  EXPECT_EQ(server.Count("legion.devsiege"), 0);
}

// The event has ended when the player comes: the result's banner, the forts' reports, and the
// reward, whose claim leaves the map.
TEST_F(ConquestJourney, AFinishedEventShowsItsResultItsFortsAndItsReward) {
  server.Edit([](Account& account) { account.State<Conquest>().setup_started -= 3600; });
  player.Tap("Battlefield");
  player.WaitFor("Running events");
  player.Drag({360, 900}, {360, 300});
  player.Settle();
  player.TapBeside("Results", "Next conquest");
  player.WaitUntil("the event", [&] { return server.Count("legion.ctfinfo") == 1; });
  player.WaitFrames(40);
  player.Screenshot("conquest-result-banner");
  player.TapAt({360, 640});
  player.WaitFrames(60);
  player.Settle();
  player.Screenshot("conquest-result");
  EXPECT_FALSE(player.Sees("0 / 3"));

  TapFort("Stonegate");
  player.WaitUntil("the fort's fights", [&] { return server.Count("legion.ctffort") == 1; });
  player.Settle();
  player.Screenshot("conquest-result-fort");
  player.PressBack();
  player.Settle();

  player.Tap("Reward");
  player.WaitFor("Receive");
  player.Tap("Receive");
  player.WaitFor("The conquest's rewards are yours.");
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(server.Count("legion.ctfreward"), 1);
}

}  // namespace
