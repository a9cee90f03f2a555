// The lords and statues of the new world: another lord's sheet, hidden until he is reconnoitred
// and then attacked; the player's own sheet, which takes a new head hero; and a statue whose
// inscription its legion's leader writes.
#include "Common/Models/GameController.h"
#include "animation/DesignSpace.h"
#include "messages/HeroMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldmapMessages.h"
#include "support/Journey.h"

namespace {

using standins::Fault;

// Each test enters the map from the city, brings a tile to the middle of the view by typed
// coordinates, and taps the middle to open whatever stands there. From then on it checks two
// sides: what the screen shows, and which requests and account figures the server holds. The
// fixture remembers the tile last jumped to, because the next jump finds its way by those numbers.
// A jump therefore has to follow the entry to the map, and a map moved by a drag would leave that
// memory out of step.
class NewWorldLordJourney : public support::Journey {
 protected:
  void EnterNewWorld() {
    EnterCity();
    player.Tap("New World");
    player.WaitFor("My castle");
    player.WaitFor("X:65 Y:71");
    player.Settle();
  }

  // The box is found by the number it currently shows, so the caller passes the old value as the
  // text to tap. The closing wait keeps the next step from running before the new number is on the
  // screen.
  void TypeInto(std::string_view box, int value) {
    player.Tap(box);
    player.Type(std::to_string(value));
    player.PressEnter();
    player.WaitFor(std::to_string(value));
  }

  // By the coordinates typed over those of the tile in the middle.
  void JumpTo(int x, int y) {
    // The coordinate label is matched by its full text, so shown_ must equal the tile in the
    // middle. For the first jump to 72, 66 this taps "X:65 Y:71", then the box reading 65 takes 72
    // and the one reading 71 takes 66.
    player.Tap(fmt::format("X:{} Y:{}", shown_.first, shown_.second));
    player.WaitFor("Go to a place");
    TypeInto(std::to_string(shown_.first), x);
    TypeInto(std::to_string(shown_.second), y);
    player.Tap("Go there");
    player.WaitUntilGone("Go to a place");
    player.Settle();
    // Set only once the map has settled on the new tile; without it a second jump in the same test
    // would look for the label of the tile it has left.
    shown_ = {x, y};
  }

  // The height is asked for rather than fixed, so that the tap meets the middle tile on a screen
  // of another height. Before any jump that tile is the player's own castle.
  void TapMiddle() { player.TapAt({360, static_cast<float>(ScreenHeight()) / 2}); }

  // Starts at the home castle, the same tile whose label EnterNewWorld waits for; the two must
  // change together.
  std::pair<int, int> shown_{65, 71};
};

TEST_F(NewWorldLordJourney, ALordIsReconnoitredAndThenAttackedFromHisSheet) {
  EnterNewWorld();
  JumpTo(72, 66);
  TapMiddle();
  player.WaitFor("Info");
  player.Tap("Info");
  player.WaitFor("Morcant");
  player.Settle();
  EXPECT_EQ(player.FindAll("?").size(), 3u) << "gold, food and troops are hidden";
  EXPECT_FALSE(player.Sees("Rename"));
  // His name stands in the column of the values, as his level does.
  EXPECT_EQ(player.Find("Morcant")->bounds.x, player.Find("Lv.24")->bounds.x);
  player.Screenshot("newworld-lord-hidden");

  // Read before the order is given, so that the fee can be checked as a difference, on the server
  // and then in the client's own copy of the lord.
  const int gold = server.account().lord.gold;
  player.Tap("Reconnoitre");
  player.WaitFor("costs 500 gold");
  player.Tap("OK");
  player.WaitFor("60,000");
  EXPECT_EQ(server.Last<MsgWorldmapReconRequest>().target_lord_id, "lord-Morcant");
  EXPECT_EQ(server.account().lord.gold, gold - 500);
  EXPECT_EQ(Game().lord().gold, gold - 500) << "the reply's lord reaches the menu bar";
  EXPECT_TRUE(player.Sees("62.5%"));
  EXPECT_TRUE(player.FindAll("?").empty());
  player.Screenshot("newworld-lord-reconnoitred");

  // His heroes are those who hold his castle, whom an attack meets.
  player.Tap("Heroes");
  player.WaitUntil("his heroes", [this] { return server.Count("legion.check") == 1; });
  player.WaitFor("Kael");
  player.Settle();
  player.Screenshot("newworld-lord-heroes");
  EXPECT_EQ(server.Last<MsgLegionCheckRequest>().target_id, "lord-Morcant");
  EXPECT_TRUE(player.Sees("Osric"));
  EXPECT_FALSE(player.Sees("Corvin")) << "an ally's lent hero";
  player.PressBack();
  player.WaitUntilGone("Osric");
  player.WaitFor("Attack");
  player.Settle();

  player.Tap("Attack");
  player.WaitUntil("the scouting", [this] { return server.Count("worldmap.scout") == 1; });
  EXPECT_EQ(server.Last<MsgWorldmapScoutRequest>().x, 72);
  // The word belongs to the lord's sheet, so its going shows that the sheet has closed before the
  // tactics window is looked for.
  player.WaitUntilGone("Reconnoitre");

  // The march fights his garrison on arrival; the report waits in the mailbox, and the spoils in
  // the stores.
  player.WaitFor("Battle Tactics");
  // Attack is tapped twice: here in the tactics window, which leads to the choice of a party, and
  // then there to send it. "Auto" is only waited for, as the sign that the party's page is up.
  player.Tap("Attack");
  player.WaitFor("Auto");
  player.Tap("Attack");
  player.WaitUntil("the march", [this] { return server.Count("worldmap.action") == 1; });
  player.Settle();
  // Taken once the march has left and before the clock moves, so that the gains of 6000 gold and
  // 200 fame below are measured across the battle alone.
  const MsgLord before = server.account().lord;
  clock.Advance(std::chrono::minutes(5));
  TapMiddle();  // The map, asked again, has seen the march arrive.
  player.WaitFor("Info");
  EXPECT_EQ(server.account().lord.gold, before.gold + 6000);
  EXPECT_EQ(server.account().lord.fame, before.fame + 200);
  player.PressBack();  // To the city.
  player.WaitFor("Palace");
  player.Settle();
  player.Tap("Mail");
  player.WaitFor("Victory over Morcant");
  player.Screenshot("newworld-lord-attack-report");
  player.Tap("Victory over Morcant");
  player.WaitFor("Replay");
  player.Tap("Replay");
  player.WaitFor("Battle Result", kBattleFrames);
  player.Wait(1s);
  player.Screenshot("newworld-lord-attack-replay");
  EXPECT_TRUE(player.Sees("Lv.24 Morcant"));
  // The other side's fighters, compared by id and in order. They are the two heroes seen on his
  // sheet, and the ally's lent Corvin is not among them.
  EXPECT_EQ(Fighters(true), (std::vector<std::string>{"lord-Morcant-KAEL", "lord-Morcant-OSRIC"}));
}

TEST_F(NewWorldLordJourney, AnAlliedLordIsOnlyLookedAtAndATruceStopsAnAttack) {
  EnterNewWorld();
  JumpTo(58, 74);
  TapMiddle();
  player.WaitFor("Info");
  player.Tap("Info");
  player.WaitFor("Aldwyn");  // Of the player's legion.
  player.Settle();
  EXPECT_FALSE(player.Sees("Reconnoitre")) << "an ally is not reconnoitred";
  player.Tap("OK");
  // "Troops left" stands for the sheet itself here; it must be gone before the next jump can tap
  // the coordinate label.
  player.WaitUntilGone("Troops left");
  player.Settle();

  JumpTo(80, 52);
  TapMiddle();
  player.WaitFor("Info");
  player.Tap("Info");
  player.WaitFor("Gwalchmai");
  player.Tap("Reconnoitre");
  player.WaitFor("costs 500 gold");
  player.Tap("OK");
  // The button comes with the reconnaissance, so the fee is paid even for a lord whom the truce
  // then protects.
  player.WaitFor("Attack");
  player.Tap("Attack");
  player.WaitFor("This lord is under a truce.");
  player.Screenshot("newworld-lord-truce");
  player.Tap("OK");
  player.WaitUntilGone("This lord is under a truce.");
  // The truce is told without asking the server: no scouting request has gone out by the time the
  // notice closes.
  EXPECT_EQ(server.Count("worldmap.scout"), 0);
  player.PressBack();
  player.WaitUntilGone("Troops left");
}

TEST_F(NewWorldLordJourney, TheOwnSheetShowsAllAndTakesANewHeadHero) {
  EnterNewWorld();
  // No jump comes first, because the map opens with the player's castle in the middle.
  TapMiddle();
  player.WaitFor("Info");
  player.Tap("Info");
  player.WaitFor("Rename");
  player.Settle();
  EXPECT_TRUE(player.FindAll("?").empty());
  player.Screenshot("newworld-lord-own");
  player.Tap("Hero");
  player.PickHero("Brenna");
  // The sheet is back after the choice of a hero; after this wait the request and the client's
  // lord are both expected to name Brenna.
  player.WaitFor("Rename");
  EXPECT_EQ(server.Last<MsgHeroSetheadheroRequest>().hero_id,
            server.account().HeroNamed("Brenna").id);
  EXPECT_EQ(Game().lord().head_hero_id, server.account().HeroNamed("Brenna").id);
  player.Tap("OK");
  player.WaitUntilGone("Rename");
}

TEST_F(NewWorldLordJourney, AStatuesInscriptionIsWrittenByItsLegionsLeader) {
  EnterNewWorld();
  JumpTo(66, 56);
  TapMiddle();
  player.WaitFor("Hold fast, and the north is ours.");
  player.Settle();
  EXPECT_EQ(server.Last<MsgWorldmapStatueinfoRequest>().x, 66);
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("1,284,500"));
  player.Screenshot("newworld-statue");
  player.Tap("Hold fast, and the north is ours.");
  // The typed words are added after the text already there, hence the leading space. The request
  // below carries the whole inscription, not just the addition.
  player.Type(" Ever onward.");
  player.PressEnter();
  player.WaitUntil("the inscription", [this] { return server.Count("worldmap.statuewrite") == 1; });
  player.WaitFor("Ever onward.");
  EXPECT_EQ(server.Last<MsgWorldmapStatuewriteRequest>().memo,
            "Hold fast, and the north is ours. Ever onward.");
  player.Screenshot("newworld-statue-written");
  player.PressBack();
  player.WaitUntilGone("Ever onward.");
  player.Settle();

  // The rival legion's statue: its inscription is read, and tapping it opens no keyboard.
  JumpTo(56, 66);
  TapMiddle();
  player.WaitFor("The crows remember every insult.");
  player.Tap("The crows remember every insult.");
  // Nothing is expected to appear, so there is no text to wait for; the frames give a wrongly
  // opened editor time to show its effect. The count stays at the one writing made on the first
  // statue.
  player.WaitFrames(30);
  EXPECT_EQ(server.Count("worldmap.statuewrite"), 1);
  player.PressBack();
  player.WaitUntilGone("The crows remember every insult.");
}

}  // namespace
