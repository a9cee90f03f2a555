// A match of bans and picks as a lord plays it against the development server's opponent: the
// roster, the search, the bans, the picks in turns, the battle and the roster again.
#include <algorithm>
#include <array>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/StringFormat.h"
#include "animation/SZ_Math.h"
#include "messages/ChampsMessages.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Champs.h"
#include "support/CityJourney.h"
#include "support/DrawnRecord.h"
#include "support/Layout.h"
#include "support/Sight.h"

namespace {

using namespace std::chrono_literals;
using standins::Account;
using standins::ChampsMatch;

// The faces of the heroes that the journeys choose: Aldric, Brenna, Corvin, Dagna, Eamon, Freya
// and Hilde of the lord's, and Garrick, Nerys and Kael of the opponent's.
constexpr const char* kRoster[] = {"🤴",           "🧙‍♀️", "🧝‍♂️",
                                   "👸",           "🧙‍♂️", "🧝‍♀️",
                                   "🧛‍♀️"};
constexpr char kGarrick[] = "💂‍♂️";
constexpr char kNerys[] = "🧜‍♀️";
constexpr char kKael[] = "🥷";

class ChampsJourney : public support::CityJourney {
 protected:
  // The opponent, a lord of the enemy legion, as the rankings list him.
  std::string Opponent() {
    Account account = server.account();
    const MsgLegionMember lord = standins::RankedLord(account, "lord-vesna");
    return StringFormat("Lv.%d %s", lord.level, lord.name.c_str());
  }

  void EnterArena() {
    Scenes().SceneChange(SCENE_CHAMPS);
    player.WaitFor("Enter");
    player.Settle();
  }

  // The box of a drawn node: left, top, right, bottom.
  static std::array<float, 4> Box(const support::DrawnNode& node) {
    const float left = std::stof(node.at("left"));
    const float top = std::stof(node.at("top"));
    return {left, top, left + std::stof(node.at("width")), top + std::stof(node.at("height"))};
  }
  // Each chosen card's stamp lies on that card and on no other.
  static void ExpectStampsOnTheirOwnCards() {
    const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
    const auto parent_of = [&](const std::string& id) -> const support::DrawnNode* {
      for (const support::DrawnNode& node : nodes) {
        if (node.at("id") == id) return &node;
      }
      return nullptr;
    };
    const auto meet = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
      return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    int stamps = 0;
    for (const support::DrawnNode& stamp : Frames("Window_Common:20:1")) {
      ++stamps;
      const support::DrawnNode* check = parent_of(stamp.at("parent"));
      ASSERT_NE(check, nullptr);
      const std::string own_card = check->at("parent");
      for (const support::DrawnNode& card : nodes) {
        if (card.at("kind") != "frame" || !card.at("source").starts_with("Card_Common:2:"))
          continue;
        EXPECT_EQ(meet(Box(stamp), Box(card)), card.at("id") == own_card)
            << "the stamp at " << stamp.at("left") << "," << stamp.at("top") << " and the card at "
            << card.at("left") << "," << card.at("top");
      }
    }
    EXPECT_GT(stamps, 0);
  }

  // The shown frames of `source`, a picture that other frames share too.
  static std::vector<support::DrawnNode> Frames(std::string_view source) {
    return support::DrawnFrames(source,
                                {.match = support::SourceMatch::Within, .shown_only = true});
  }

  // A full roster joins at once.
  void Join() {
    for (const char* face : kRoster) player.Tap(face);
    EXPECT_TRUE(player.Sees("Heroes chosen 7 / 7"));
    ExpectStampsOnTheirOwnCards();
    player.Tap("Enter");
    player.WaitFor("Searching for a worthy opponent...");
  }
};

// A joining that does not get through is told by the network failure popup, not the way back to the
// title, and the chosen heroes stay chosen for another try.
TEST_F(ChampsJourney, AJoiningThatDoesNotGetThroughKeepsTheChoiceForAnotherTry) {
  EnterArena();
  for (const char* face : kRoster) player.Tap(face);
  server.Break("champs.join", standins::Fault::Drop());
  player.Tap("Enter");
  player.WaitFor("The server could not be reached.");
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
  player.Tap("OK");
  player.WaitUntilGone("The server could not be reached.");
  player.Settle();
  EXPECT_TRUE(player.Sees("Heroes chosen 7 / 7"));
  player.Tap("Enter");
  player.WaitFor("Searching for a worthy opponent...");
  EXPECT_EQ(server.Count("champs.join"), 2);
}

TEST_F(ChampsJourney, AMatchRunsFromTheRosterThroughItsBattleToTheRosterAgain) {
  const support::LayoutWatch arena;
  EnterArena();
  player.Screenshot("champs-join");
  // The gauge is that of the matches left: it runs under their line, and the heroes chosen stand
  // above both.
  const support::DrawnNode chosen = support::DrawnLabel("Heroes chosen 0 / 7");
  const support::DrawnNode left = support::DrawnLabel("Matches left today : 5 / 5");
  ASSERT_FALSE(chosen.empty() || left.empty());
  const auto bottom = [](const auto& cells) {
    return std::stof(cells.at("top")) + std::stof(cells.at("height"));
  };
  const std::vector<support::DrawnNode> gauges = support::DrawnFrames("Window_Common:81:4");
  ASSERT_EQ(gauges.size(), 1u);
  EXPECT_GE(std::stof(gauges.front().at("top")), bottom(left));
  EXPECT_GE(std::stof(left.at("top")), bottom(chosen));
  Join();
  EXPECT_EQ(server.Last<MsgChampsJoinRequest>().hero_ids.size(), 7u);
  player.Screenshot("champs-search");
  // The phase bar's cursor stands on the search, in front of the bar's own picture.
  for (const support::LayoutFault& fault : arena.Check()) {
    EXPECT_NE(fault.problem, "is hidden behind") << fault.Describe();
  }
  // And it frames the search's name with room on both sides.
  const std::vector<support::DrawnNode> cursors = Frames("Window_Common:107:8");
  ASSERT_EQ(cursors.size(), 1u);
  const auto cursor = Box(cursors.front());
  const auto matching = Box(support::DrawnLabel("2.Matching"));
  EXPECT_GE(matching[0] - cursor[0], 6);
  EXPECT_GE(cursor[2] - matching[2], 6);

  const support::DrawnNode searching = support::DrawnLabel("Searching for a worthy opponent...");
  player.WaitFor("Waiting for the opponent...", 60 * 12);
  player.Settle();
  player.Screenshot("champs-ready");
  // The wait is told in the search's popup, without its button: 200 below its top, where the
  // search's text stood 150 below it.
  const support::DrawnNode waiting = support::DrawnLabel("Waiting for the opponent...");
  ASSERT_FALSE(searching.empty() || waiting.empty());
  EXPECT_EQ(std::stof(waiting.at("top")), std::stof(searching.at("top")) + 50);
  EXPECT_EQ(waiting.at("font_size"), "36.0");
  EXPECT_FALSE(player.Sees("Cancel"));
  EXPECT_TRUE(std::ranges::none_of(support::DrawnNodes(), [](const support::DrawnNode& node) {
    return node.at("role") == "exit" && node.at("shown") == "1";
  })) << "a close button that nothing answers";
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 6);
  player.Settle();
  player.Screenshot("champs-ban");
  // The ban's title is set at 25 points in its box of 600 x 60.
  support::DrawnNode title = support::DrawnLabel("Ban 2 of the Opponent's Heroes");
  EXPECT_EQ(title["font_size"], "25.0");
  EXPECT_LE(std::stof(title["width"]), 600);
  player.Tap(kGarrick);
  player.Tap(kNerys);
  player.Tap("OK");
  player.WaitFor("Your heroes banned");
  player.Wait(1500ms);
  player.Screenshot("champs-ban-result");
  EXPECT_EQ(server.Last<MsgChampsBanRequest>().hero_ids.size(), 2u);

  // The first turn is the lord's: one place.
  player.WaitFor("Pick Your Party", 60 * 8);
  player.Settle();
  player.Screenshot("champs-pick");
  player.Tap("Deploy");
  player.WaitFor("Fill every place of this turn first.");
  player.WaitUntilGone("Fill every place of this turn first.");
  EXPECT_EQ(server.Count("champs.pick"), 0);

  // The rest of the match goes by the clock: each of the lord's turns runs out, and the
  // recommendation fills its places.
  for (int turn = 0; turn < 3; ++turn) {
    player.WaitFor("Time left", 60 * 10);
    const int picks = server.Count("champs.pick");
    if (turn == 2) {
      player.Settle();
      // The last turn's pins mark the last two places, inside the window.
      const std::vector<support::DrawnNode> windows = Frames("Window_Common:107:0");
      const std::vector<support::DrawnNode> pins = Frames("Window_Common:20:1");
      ASSERT_EQ(windows.size(), 1u);
      EXPECT_FALSE(pins.empty());
      const auto window = Box(windows.front());
      constexpr float kRim = 25;  // The frame's border, from its edge.
      for (const support::DrawnNode& pin : pins) {
        const auto box = Box(pin);
        EXPECT_GE(box[0], window[0] + kRim);
        EXPECT_LE(box[2], window[2] - kRim) << "a pin at " << box[0] << " cut by the right rim";
      }
    }
    // The clock ends a turn whose player is reading the page of the enemy across.
    if (turn == 1) {
      player.Tap(kKael);
      player.WaitFor("Kael");
      player.Screenshot("champs-pick-enemy-page");
    }
    clock.Advance(15s);
    player.WaitUntil(
        "the turn's picks", [&] { return server.Count("champs.pick") == picks + 1; }, 60 * 10);
    // Six heroes are left after the bans, enough for every place: one for the first turn and
    // two for each of the others.
    const auto& sent = server.Last<MsgChampsPickRequest>();
    EXPECT_EQ(sent.hero_ids.size(), std::size_t{turn == 0 ? 1u : 2u});
    EXPECT_EQ(sent.hero_ids.size(), sent.slot_ids.size());
    player.WaitFor("Waiting for the opponent...");
    if (turn == 0) {
      player.Screenshot("champs-pick-waiting");
      // The opponent's turn is told under the title and at the end of the enemy's heading, on its
      // line, and neither runs into the heading.
      support::DrawnNode heading;
      for (const support::DrawnNode& node : support::DrawnNodes()) {
        if (node.at("kind") == "label" && node.at("text").starts_with("Enemy: Lv")) {
          heading = node;
        }
      }
      const auto waiting = support::DrawnLabel("Waiting for the opponent...");
      const auto picking = support::DrawnLabel("The opponent is picking");
      ASSERT_FALSE(heading.empty() || waiting.empty() || picking.empty());
      const auto middle = [](const auto& cells) {
        return std::stof(cells.at("top")) + std::stof(cells.at("height")) / 2;
      };
      EXPECT_LE(std::stof(waiting.at("top")) + std::stof(waiting.at("height")),
                std::stof(heading.at("top")));
      EXPECT_EQ(middle(picking), middle(heading));
    }
    if (turn == 1) clock.Advance(20s);  // The opponent lets his own turn run out.
  }
  player.WaitFor("Your party", 60 * 10);
  player.Wait(1500ms);
  player.Screenshot("champs-pick-result");
  player.WaitFor("Victory", 6000);
  const int64_t fought_at = server.account().State<ChampsMatch>().since;
  player.Wait(1s);
  player.Screenshot("champs-battle-result");
  // The battle is between the heroes that the two sides placed.
  EXPECT_TRUE(player.Sees(Opponent()));
  EXPECT_FALSE(player.Sees("Brigands"));
  Account account = server.account();
  const ChampsMatch& match = account.State<ChampsMatch>();
  // Both sides fill all five places after the bans.
  EXPECT_EQ(match.hero_ids.size(), 5u);
  EXPECT_EQ(match.opp_hero_ids.size(), 5u);
  EXPECT_EQ(Fighters(false), InPlaceOrder(match.hero_ids, match.slot_ids));
  EXPECT_EQ(Fighters(true), InPlaceOrder(match.opp_hero_ids, match.opp_slot_ids));
  // The result's place is the player's row of the arena ranking before the match's medals, and
  // its change the climb that they bring.
  const int now_at = standins::ArenaPlace(account, match.medals);
  const int was_at = standins::ArenaPlace(account, match.medals - ChampsMatch::kMedalsAWin);
  EXPECT_GT(was_at, 0);
  EXPECT_TRUE(player.SeesOnRowOf(std::to_string(was_at), "Ranking"));
  EXPECT_TRUE(player.SeesOnRowOf(StringFormat("(%+d)", now_at - was_at), "Ranking"));
  player.Tap("Close");
  player.WaitFor("Enter", 600);
  EXPECT_GE(server.Count("champs.index"), 2);
  EXPECT_EQ(server.account().State<ChampsMatch>().phase, ChampsMatch::Phase::None);

  // The arena's ranking lists the player where the result put him.
  Reenter();
  player.Tap("Battlefield");
  player.WaitFor("Running events");
  player.Tap("Ranking");
  player.WaitFor("Rankings are counted again at the start of each period.");
  player.Tap("Arena");
  player.WaitUntil("the arena's ranking", [&] { return server.Count("ranking.champs") == 1; });
  player.Tap("My rank");
  player.WaitUntil("the player's page", [&] { return server.Count("ranking.champs") == 2; });
  const std::string own = StringFormat("Lv.%d %s", account.lord.level, account.lord.name.c_str());
  player.WaitFor(own);
  player.Settle();
  player.Screenshot("champs-ranking-own");
  EXPECT_TRUE(player.SeesOnRowOf(std::to_string(now_at), own));
  EXPECT_TRUE(player.SeesOnRowOf(SZ_NumberChangeCommain(match.medals), own));

  // The mail keeps the match as its result showed it, and replays it so.
  player.PressBack();
  player.WaitUntilGone("Running events");
  ExpectReportedInTheMail({"Victory over " + Opponent()}, fought_at, {"Victory", Opponent()},
                          "champs-mail");
}

// A hero tapped in the strip takes the turn's place, and the confirmation sends him there, well
// before the clock would.
TEST_F(ChampsJourney, AHeroTappedInTheStripIsPickedForTheTurnsPlace) {
  EnterArena();
  Join();
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 14);
  player.Tap("OK");
  player.WaitFor("Pick Your Party", 60 * 12);
  player.WaitFor("Time left", 60 * 10);
  player.Settle();
  player.Tap(kRoster[2]);
  player.Tap("Deploy");
  // Sooner than the turn's 20 seconds would run out.
  player.WaitUntil("the pick", [&] { return server.Count("champs.pick") == 1; });
  const auto& sent = server.Last<MsgChampsPickRequest>();
  EXPECT_EQ(sent.hero_ids, std::vector<std::string>{Game().GetHeroCard("CORVIN")->id});
  EXPECT_EQ(sent.slot_ids, std::vector<int>{0});
}

TEST_F(ChampsJourney, ASearchThatFindsNobodyIsCalledOffOnceAfterThreeMinutes) {
  server.Edit([](Account& account) { account.State<ChampsMatch>().opponent_comes = false; });
  EnterArena();
  Join();
  // The search asks every three seconds.
  const int asked = server.Count("champs.wait");
  player.Wait(9100ms);
  EXPECT_EQ(server.Count("champs.wait"), asked + 3);
  clock.Advance(180s);
  player.WaitFor("No opponent was found. Try again later.");
  player.Screenshot("champs-search-expired");
  player.Wait(2s);
  EXPECT_EQ(server.Count("champs.cancel"), 1);
  player.WaitFor("Enter");
}

// The ban's countdown is told to its last second, which reads as one.
TEST_F(ChampsJourney, TheBansCountdownReadsRightToItsLastSecond) {
  EnterArena();
  Join();
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 14);
  const auto countdown = [] {
    for (const support::DrawnNode& node : support::DrawnNodes()) {
      if (node.at("kind") == "label" && node.at("text").starts_with("Your turn to ban"))
        return node.at("text");
    }
    return std::string();
  };
  for (int step = 0; step < 4 * ChampsMatch::kTurnSeconds; ++step) {
    if (countdown().ends_with(" 1s")) break;
    player.Wait(250ms);
  }
  EXPECT_EQ(countdown(), "Your turn to ban. Time left : 1s");
}

TEST_F(ChampsJourney, ARosterAsksForItsMinimumAndABanLeftToTheClockSendsNone) {
  EnterArena();
  player.Tap(kRoster[0]);
  player.Tap("Enter");
  player.WaitFor("Choose at least 7 heroes.");
  EXPECT_EQ(server.Count("champs.join"), 0);
  player.WaitUntilGone("Choose at least 7 heroes.");
  // A full roster, as few as a match needs, goes in at once.
  for (int more = 1; more < std::ssize(kRoster); ++more) player.Tap(kRoster[more]);
  player.Tap("Enter");
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 14);
  // The clock does not wait for a hero's page either.
  player.Hold(kGarrick, 300ms);
  player.WaitFor("Garrick");
  clock.Advance(15s);
  player.WaitUntil("the ban", [&] { return server.Count("champs.ban") == 1; }, 60 * 10);
  EXPECT_TRUE(server.Last<MsgChampsBanRequest>().hero_ids.empty());
  player.WaitFor("Pick Your Party", 60 * 8);
  player.Tap("Deploy");
  player.WaitFor("Fill every place of this turn first.");
  player.WaitUntilGone("Fill every place of this turn first.");
  EXPECT_EQ(server.Count("champs.pick"), 0);
  // The back key closes the pick and ends the turn: its places, filled by the recommendation, go
  // as the confirmation's would. The match goes on, and the next record opens the window again.
  player.PressBack();
  player.WaitUntil("the picks", [&] { return server.Count("champs.pick") == 1; }, 60 * 10);
  EXPECT_FALSE(server.Last<MsgChampsPickRequest>().hero_ids.empty());
  player.Wait(1s);
  EXPECT_EQ(server.Count("champs.pick"), 1);
  EXPECT_EQ(SceneTag(), scene_tags::kChamps.scene);
  player.WaitFor("Pick Your Party", 60 * 8);
}

// What the server would not take, or did not get, is told; the match goes on from where the server
// has it, and nothing is asked again and again.
TEST_F(ChampsJourney, ARefusedBanOrPickLeavesTheMatchToTheServersClock) {
  EnterArena();
  Join();
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 14);
  server.Break("champs.ban", standins::Fault::Refuse("It is not the time to ban."));
  clock.Advance(15s);
  player.WaitFor("It is not the time to ban.", 60 * 10);
  player.Wait(2s);
  // The server's own message, and no second one.
  EXPECT_FALSE(player.Sees("The server could not be reached."));
  EXPECT_EQ(server.Count("champs.ban"), 1);
  player.Screenshot("champs-ban-refused");
  player.Tap("It is not the time to ban.");
  // The server ends the ban phase by its own clock, and the scene hears of it.
  clock.Advance(40s);
  player.WaitFor("Pick Your Party", 60 * 10);
  EXPECT_EQ(server.Count("champs.ban"), 1);

  player.WaitFor("Time left", 60 * 10);
  server.Break("champs.pick", standins::Fault::Refuse("It is not your turn."));
  clock.Advance(15s);
  player.WaitFor("It is not your turn.", 60 * 10);
  const int pings = server.Count("champs.ping");
  player.Wait(4s);
  EXPECT_GT(server.Count("champs.ping"), pings);
  // The server still has the turn as the player's, its time gone: the picks go again, once.
  player.WaitFor("Waiting for the opponent...", 60 * 10);
  EXPECT_EQ(server.Count("champs.pick"), 2);
}

// A reply that carries no record of the match has not said where it stands: the ban or the pick is
// told as not arrived, and goes again. The player's own ban turn polls nothing that could tell.
TEST_F(ChampsJourney, ABanOrPickAnsweredWithoutTheMatchIsToldAndSentAgain) {
  EnterArena();
  Join();
  player.WaitFor("Ban 2 of the Opponent's Heroes", 60 * 14);
  player.Settle();
  server.Break("champs.ban", standins::Fault::Empty());
  player.Tap(kGarrick);
  player.Tap(kNerys);
  player.Tap("OK");
  player.WaitFor("The server could not be reached.");
  player.Tap("OK");
  player.WaitUntilGone("The server could not be reached.");
  player.Tap("OK");
  player.WaitFor("Your heroes banned");
  EXPECT_EQ(server.Count("champs.ban"), 2);
  EXPECT_EQ(server.Last<MsgChampsBanRequest>().hero_ids.size(), 2u);

  player.WaitFor("Pick Your Party", 60 * 8);
  player.WaitFor("Time left", 60 * 10);
  player.Settle();
  server.Break("champs.pick", standins::Fault::Empty());
  player.Tap(kRoster[2]);
  player.Tap("Deploy");
  player.WaitFor("The server could not be reached.");
  player.Tap("OK");
  // The record polled at once gives the turn back, its place as the player left it.
  player.WaitFor("Your turn: fill the marked places");
  player.Tap("Deploy");
  player.WaitFor("Waiting for the opponent...");
  EXPECT_EQ(server.Count("champs.pick"), 2);
  EXPECT_EQ(server.Last<MsgChampsPickRequest>().hero_ids,
            std::vector<std::string>{Game().GetHeroCard("CORVIN")->id});
}

TEST_F(ChampsJourney, ARefusedCancelAsksForTheArenaAgain) {
  EnterArena();
  Join();
  server.Break("champs.cancel", standins::Fault::Refuse("The queue is busy."));
  const int asked = server.Count("champs.index");
  player.Tap("Cancel");
  player.WaitFor("The queue is busy.");
  player.Tap("The queue is busy.");
  player.WaitUntil("the arena asked for again",
                   [&] { return server.Count("champs.index") > asked; });
  player.WaitFor("Enter");
}

// A record that has the match fought, its battle still under way, brings no report: the next
// one does, and the match goes on to its battle.
TEST_F(ChampsJourney, AFoughtMatchWaitsForTheRecordThatBringsItsReport) {
  server.Edit([](Account& account) {
    ChampsMatch& match = account.State<ChampsMatch>();
    match.phase = ChampsMatch::Phase::Done;
    match.link_id = "champs-late";
    match.roster = {account.heroes.front().id};
    match.hero_ids = match.roster;
    match.slot_ids = {0};
    MsgHero foe = account.heroes.back();
    foe.id = "champs-foe";
    match.opp_roster = {foe};
    match.opp_hero_ids = {foe.id};
    match.opp_slot_ids = {0};
  });
  MsgChamps fought;
  fought.status = "WAIT";
  fought.pick_phase = "DONE";
  fought.battle_result = "NORMAL";
  Game().realm.champs = fought;
  Game().realm.champs_pending = true;
  Scenes().SceneChange(SCENE_CHAMPS);
  player.WaitUntil("the poll", [&] { return server.Count("champs.ping") > 0; }, 60 * 10);
  EXPECT_FALSE(player.Sees("Battle Result"));
  player.WaitFor("Your party", 60 * 10);
  player.WaitFor("Victory", 6000);
}

// What a record gets wrong is passed over: places out of range or of nobody in the roster stay
// empty, and a match fought out whose report is missing still ends in its result.
TEST_F(ChampsJourney, ARecordIsTakenAsFarAsItMakesSense) {
  MsgChamps& record = Game().realm.champs;
  record.status = "PICK";
  record.pick_phase = "PICK";
  record.picking_slots = {0, 9};
  record.turn_ends_in = 20;
  for (const HeroModel& hero : Game().heroes()) record.heroes.push_back(hero);
  record.hero_ids = {"nobody", record.heroes.front().id, record.heroes.back().id};
  record.slot_ids = {1, 7, -1};
  record.opp_heroes = {record.heroes.front()};
  record.opp_hero_ids = {record.heroes.front().id};
  record.opp_slot_ids = {5};
  Game().realm.champs_pending = true;
  Scenes().SceneChange(SCENE_CHAMPS);
  player.WaitFor("Pick Your Party");
  player.Settle();
  player.Screenshot("champs-pick-odd-record");

  MsgChamps done;
  done.status = "DONE";
  done.pick_phase = "DONE";
  done.battle_result = "NORMAL";
  done.link_id = "champs-odd";
  Game().realm.champs = done;
  Game().realm.champs_pending = true;
  Scenes().SceneChange(SCENE_CITY);
  WaitForScene(scene_tags::kCity.scene);
  Scenes().SceneChange(SCENE_CHAMPS);
  player.WaitFor("Battle Result", 600);
  player.Settle();
  player.Screenshot("champs-result-without-report");
  player.Tap("Close");
  player.WaitFor("Enter", 600);
}

}  // namespace

namespace {

using HighlightJourney = support::CityJourney;

// A match is watched from the highlights: its bans and picks stepped through, forwards and
// back, then its battle; the list that comes back tells who won it.
TEST_F(HighlightJourney, AHighlightIsSteppedThroughPlayedAndMarkedAsWatched) {
  player.Tap("Menu");
  player.Tap("Highlights");
  player.WaitFor("Arena Highlights");
  player.Settle();
  EXPECT_TRUE(player.Sees("Lv.45 Thorvald"));
  EXPECT_FALSE(player.Sees("WIN"));
  player.Screenshot("champs-highlights");
  // A pick of a place out of range, or of nobody in the report, shows nowhere.
  server.EditReply<MsgChampsReplayResponse>([](auto& reply) {
    reply.replay.attack_hero_ids.push_back("nobody");
    reply.replay.attack_slot_ids.push_back(2);
    reply.replay.defend_hero_ids.push_back(reply.replay.defend_hero_ids.front());
    reply.replay.defend_slot_ids.push_back(9);
  });
  player.TapBeside("Watch", "Lv.45 Thorvald");
  player.WaitFor("Next");
  player.Settle();
  EXPECT_FALSE(player.Sees("Back"));
  player.Screenshot("champs-replay-start");
  for (int step = 0; step < 6; ++step) player.Tap("Next");
  EXPECT_FALSE(player.Sees("Next"));
  player.Screenshot("champs-replay-picked");
  player.Tap("Back");
  EXPECT_TRUE(player.Sees("Next"));
  EXPECT_FALSE(player.Sees("Battle"));
  player.Tap("Next");
  player.Tap("Battle");
  player.WaitFor("Battle Result", 6000);
  player.Wait(1s);
  player.Screenshot("champs-replay-result");
  EXPECT_TRUE(player.Sees("Lv.45 Thorvald"));
  EXPECT_TRUE(player.Sees("Lv.44 Ysolde"));
  EXPECT_EQ(Fighters(false),
            (std::vector<std::string>{"attacker-ALDRIC", "attacker-JORUN", "attacker-KAEL"}));
  player.Tap("Close");
  player.WaitFor("Arena Highlights", 600);
  player.WaitFor("WIN");
  // The marks are the battle popup's: 3/1 on the winner's card, 3/3 on the other's.
  const std::vector<support::Seen> seen = support::Look();
  for (const char* mark : {"Popup_Battle:3:1", "Popup_Battle:3:3"}) {
    EXPECT_EQ(std::ranges::count(seen, std::string_view(mark), &support::Seen::source), 1) << mark;
  }
  EXPECT_EQ(server.Count("champs.replaylist"), 2);
  player.Screenshot("champs-highlights-watched");
}

}  // namespace
