// The legion battlefield as a member plays it: the two legions and their members, the events'
// bars and their countdowns.
#include <algorithm>
#include <functional>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/StringFormat.h"
#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/Ladder.h"
#include "standins/server/World.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Battlefield.h"
#include "support/CityJourney.h"
#include "support/DrawnRecord.h"

namespace {

using namespace std::chrono_literals;
using standins::Account;
using standins::ArenaGround;
using standins::Battlefield;

// The lords' ranking from its top, as the server's world ranks them by their medals.
std::vector<MsgLegionMember> TopLords(Account account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  const std::vector<MsgLegionMember> lords =
      standins::RankedLords(field, account.State<standins::World>(), account.lord, 0);
  std::vector<int64_t> medals;
  for (const MsgLegionMember& lord : lords) medals.push_back(lord.medal_remains);
  std::vector<MsgLegionMember> top;
  for (const auto [entry, rank] : standins::Ladder(medals).Page(1, 10, 0)) {
    top.push_back(lords[entry]);
  }
  return top;
}

std::string LevelAndName(const MsgLegionMember& lord) {
  return StringFormat("Lv.%d %s", lord.level, lord.name.c_str());
}

class BattlefieldJourney : public support::CityJourney {
 protected:
  void OpenBattlefield() {
    player.Tap("Battlefield");
    player.WaitFor("Running events");
  }

  // From the window before a battle through the party picker to the battle's result, which
  // `at_result` looks at, and back to the battlefield.
  void FightFromTactics(const std::function<void()>& at_result) {
    player.WaitFor("Battle Tactics");
    player.Tap("Attack");
    FightFromPartyPicker(at_result);
  }
  void FightFromPartyPicker(const std::function<void()>& at_result) {
    player.WaitFor("Auto");
    player.Tap("Attack");
    player.WaitFor("Battle Result", kBattleFrames);
    player.WaitFrames(50);
    at_result();
    player.Tap("Close");
    player.WaitFor("Battlefield");
    player.Settle();
  }

  // A won battle against a lord pays what its result shows, medals with it.
  void ExpectLordSpoils(const MsgLord& before) {
    EXPECT_TRUE(player.Sees("+ 12,500"));
    EXPECT_TRUE(player.Sees("+ 5,500"));
    EXPECT_TRUE(player.Sees("+ 340"));
    EXPECT_EQ(Game().lord().gold, before.gold + 12500);
    EXPECT_EQ(Game().lord().food, before.food + 5500);
    EXPECT_EQ(Game().lord().fame, before.fame + 340);
    EXPECT_EQ(Game().lord().medal_pvp, before.medal_pvp + 18);
    EXPECT_EQ(Game().lord().medal_remains, before.medal_remains + 18);
    EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  }

  // Whether the result draws the defenders' bar at `hp` of `hp_max`, as the event's own page draws
  // them: at that share of the gauge's 444 points.
  static void ExpectDefendersBar(int64_t hp, int64_t hp_max) {
    const auto width = static_cast<float>(444 * hp / hp_max);
    const std::vector<support::DrawnNode> bars = support::DrawnFrames(
        "Common/Popup_Battle_sheet", {.match = support::SourceMatch::Prefix, .kind = ""});
    EXPECT_TRUE(std::ranges::any_of(
        bars, [&](const support::DrawnNode& node) { return std::stof(node.at("width")) == width; }))
        << "no bar of " << width;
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
  player.Drag({360, 900}, {360, 300});
  player.Settle();
  player.Screenshot("battlefield-hub-bars");
  EXPECT_TRUE(player.Sees("Setting up"));
  player.Drag({360, 300}, {360, 900});
  player.Settle();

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
  server.Edit([](Account& account) {
    auto& enemies = account.State<Battlefield>().enemies;
    enemies[2].need_morale = 9;
    enemies[3].legion_member.peace_expires_in =
        5 * 60 * 60;  // Kyra's shield outlasts the fortress.
  });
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
  EXPECT_TRUE(player.Sees("20,420")) << "the food found beside the gold";
  EXPECT_EQ(server.Last<MsgLegionReconRequest>().target_id, "lord-skarn");
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);

  clock.Advance(std::chrono::hours(3));
  player.WaitFor("Practice");
  player.Settle();
  player.Screenshot("battlefield-targets-open");
  EXPECT_TRUE(player.Sees("29,350")) << "the reconnaissance outlives the fortress";
  EXPECT_TRUE(player.Sees("Peace shield"));
  // Orm's attack would cost more morale than there are pictures for, and shows no button.
  EXPECT_EQ(player.FindAll("Attack").size(), 2u);

  player.Tap("Practice");
  player.WaitFor("this is a practice battle");
  player.Tap("OK");
  player.WaitFor("cannot take prisoners");
  player.Screenshot("battlefield-targets-no-spoils");
  player.Tap("Cancel");
  player.WaitUntilGone("cannot take prisoners");

  player.TapBeside("Attack", "Skarn");
  player.WaitFor("Tactics");
  EXPECT_EQ(server.Last<MsgLegionScoutRequest>().target_id, "lord-skarn");
  player.Screenshot("battlefield-targets-tactics");
  Account troops_before = server.account();
  const MsgLord before = troops_before.lord;
  int64_t fought_at = 0;
  FightFromTactics([&] {
    fought_at = server.account().now;
    player.Screenshot("battlefield-battle-result");
    EXPECT_TRUE(player.Sees("Lv.29 Skarn"));
    EXPECT_TRUE(player.Sees("Lv.24 Ravenna"));
    EXPECT_EQ(Fighters(false), Sent(server.Last<MsgLegionBattleRequest>()));
    EXPECT_EQ(Fighters(true),
              (std::vector<std::string>{"lord-skarn-WREN", "lord-skarn-XANDER", "lord-skarn-YARA"}))
        << "the defenders whom the scout saw";
    ExpectLordSpoils(before);
    EXPECT_EQ(Game().lord().morale, before.morale - 2) << "what Skarn's row asks";
  });
  const auto& request = server.Last<MsgLegionBattleRequest>();
  EXPECT_EQ(request.target_lord_id, "lord-skarn");
  // The won battle is in the player's record as the hub shows it.
  EXPECT_EQ(server.account().lord.pvp_win_count, before.pvp_win_count + 1);
  player.PressBack();
  player.Settle();
  OpenBattlefield();
  player.Settle();
  EXPECT_TRUE(player.Sees(
      StringFormat("Won %d, lost %d", before.pvp_win_count + 1, before.pvp_lose_count)));
  // The party comes back with the troops that the battle left it, the front hero grazed.
  Account account = server.account();
  const std::string front = Sent(request).front();
  EXPECT_LT(account.Hero(front).unit_count, troops_before.Hero(front).unit_count);
  for (const std::string& id : request.hero_ids) {
    EXPECT_EQ(Game().GetHero(id)->unit_count, account.Hero(id).unit_count) << id;
  }
  // The mail reports the battle with the spoils and medals that its result showed.
  player.PressBack();
  player.WaitUntilGone("Running events");
  ExpectReportedInTheMail({"Victory over Lv.29 Skarn", "+12,500", "+5,500", "+18"}, fought_at, {},
                          "battlefield-battle-mail");
}

TEST_F(BattlefieldJourney, TheFortressIsAttackedThroughItsOwnWindowBeforeABattle) {
  OpenBattlefield();
  player.TapBeside("Enter", "Legion Battle");
  player.WaitFor("Ashen Crows(5)");
  player.TapBeside("Info", "Time left");
  player.WaitFor("stands for 360 minutes");
  player.Screenshot("battlefield-targets-fortress-info");
  player.PressBack();
  player.WaitUntilGone("stands for 360 minutes");

  // The fortress has been looked at already: the party is chosen at once.
  player.Tap("Attack");
  player.WaitFor("Enemy: Lv1 Ashen Crows");
  EXPECT_EQ(server.Count("legion.fortress"), 1);
  EXPECT_TRUE(player.Sees("30,000")) << "the guards hold what is left of the fortress";
  player.Screenshot("battlefield-targets-fortress-party");
  const MsgLord before = server.account().lord;
  const MsgLegionFortress fortress = server.account().State<Battlefield>().fortress;
  FightFromPartyPicker([&] {
    player.Screenshot("battlefield-fortress-result");
    EXPECT_TRUE(player.Sees("Lv.1 Ashen Crows"));
    // The guards' bar is of the fortress's whole strength, as its own row draws it.
    ExpectDefendersBar(fortress.hp, fortress.hp_max);
    EXPECT_EQ(Fighters(true),
              (std::vector<std::string>{"fort-SIGRID", "fort-TORVALD", "fort-UNA"}));
    EXPECT_EQ(Game().lord().gold, before.gold + 12500);
    EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
    EXPECT_EQ(Game().lord().morale, before.morale - 2) << "what the fortress's row asks";
  });
  EXPECT_EQ(server.Count("legion.fortressbattle"), 1);
}

// The conquest's countdown ends while the enemy's lords are listed over the hub: the list goes on
// working, and the hub loads itself again only once it is back in front.
TEST_F(BattlefieldJourney, AnEventThatEndsUnderAnOpenWindowReloadsTheHubOnlyOnceItIsClosed) {
  OpenBattlefield();
  player.TapBeside("Enter", "Legion Battle");
  player.WaitFor("Ashen Crows(5)");
  clock.Advance(std::chrono::hours(2) + 1s);
  player.Settle();
  EXPECT_EQ(server.Count("legion.index"), 1);
  player.TapBeside("Reconnoitre", "Skarn");
  player.WaitFor("29,350");
  EXPECT_EQ(server.Last<MsgLegionReconRequest>().target_id, "lord-skarn");
  EXPECT_EQ(server.Count("legion.index"), 1);
  player.PressBack();
  player.WaitUntil("the hub's reload", [&] { return server.Count("legion.index") == 2; });
  player.WaitFor("Running events");
  player.TapBeside("Members", "Iron Oath");
  player.WaitFor("Allies:Iron Oath(4)");
}

TEST_F(BattlefieldJourney, TheRaidIsAttackedWhenMoraleAllowsAndItsRewardCollectedAtItsEnd) {
  OpenBattlefield();
  player.Tap("Raid");
  player.WaitFor("Lv.30 Devan Warband");
  player.Settle();
  player.Screenshot("battlefield-raid");
  EXPECT_TRUE(player.Sees("62%"));
  EXPECT_TRUE(player.Sees("38%"));

  // Three morale are one short of the all-out attack.
  player.Tap("All-out");
  player.WaitFor("lack the morale");
  EXPECT_EQ(server.Count("legion.raidinfo"), 2);
  player.Screenshot("battlefield-raid-morale");
  player.Tap("OK");
  player.WaitFor("Restore Morale");
  player.Screenshot("battlefield-raid-recovery");
  player.PressBack();
  player.WaitUntilGone("Restore Morale");
  EXPECT_TRUE(player.Sees("Lv.30 Devan Warband"));

  server.Edit([](Account& account) { account.lord.morale = 4; });
  player.Tap("Attack");
  player.WaitFor("Form a Party");
  EXPECT_TRUE(player.Sees("Enemy: Lv30 Devan Warband"));
  player.PressBack();
  player.WaitUntilGone("Form a Party");

  player.Tap("See all");
  player.WaitFor("Tap a line to watch its battle");
  player.Settle();
  player.Screenshot("battlefield-raid-log");
  EXPECT_TRUE(player.Sees("Found it"));
  // Finding the elite fought no battle: there is nothing to replay.
  player.Tap("Found it");
  player.WaitFor("That battle was not recorded.");
  EXPECT_EQ(server.Count("report.replaybattle"), 0);
  player.WaitUntilGone("That battle was not recorded.");
  player.PressBack();
  player.WaitUntilGone("Tap a line to watch its battle");

  // The raid ends while the page is open: the next attack finds it over.
  server.Edit([](Account& account) { account.State<Battlefield>().status_raid = "REWARD"; });
  player.Tap("Attack");
  player.WaitFor("The raid has changed.");
  player.Tap("OK");
  player.WaitFor("Collect");
  player.Screenshot("battlefield-raid-over");
  const int gold = Game().lord().gold;
  player.Tap("Collect");
  player.WaitFor("Your legion won the raid");
  player.Settle();
  player.Screenshot("battlefield-raid-reward");
  EXPECT_EQ(Game().lord().gold, gold + 12000);
  player.Tap("OK");
  player.WaitFor("No raid");
  player.Screenshot("battlefield-raid-none");
  EXPECT_FALSE(Game().legion.raid_target);
}

// An attack on the raid takes its blow off the elite, its morale from the lord and a line in the
// raid's history, and pays its medals.
TEST_F(BattlefieldJourney, ARaidAttackTakesItsBlowItsMoraleAndALineInTheHistory) {
  OpenBattlefield();
  player.Tap("Raid");
  player.WaitFor("Lv.30 Devan Warband");
  player.Settle();
  const MsgLord before = server.account().lord;
  const MsgDevanElite elite = server.account().State<Battlefield>().elite;
  player.Tap("Attack");
  player.WaitFor("Form a Party");
  int64_t fought_at = 0;
  std::string outcome;
  FightFromPartyPicker([&] {
    fought_at = server.account().now;
    player.Screenshot("battlefield-raid-result");
    EXPECT_TRUE(player.Sees("Lv.30 Devan Warband"));
    EXPECT_TRUE(player.Sees("24,210"));
    EXPECT_TRUE(player.Sees("+ 6"));
    // The elite outlasts the blow: the battle is its own.
    outcome = player.Sees("Victory") ? "Victory" : "Defeat";
    EXPECT_EQ(outcome, "Defeat");
    EXPECT_FALSE(player.Sees("Victory"));
    // The elite's bar is of its whole strength, as the raid's page draws it: what it had before
    // the blow stands at its share of the gauge.
    ExpectDefendersBar(elite.hp, elite.hp_max);
    EXPECT_EQ(Fighters(false), Sent(server.Last<MsgLegionRaidRequest>()));
  });
  Account account = server.account();
  const Battlefield& field = account.State<Battlefield>();
  EXPECT_EQ(field.elite.hp, 64000 - 24210);
  ASSERT_EQ(field.elite.histories.size(), 5u);
  EXPECT_EQ(field.elite.histories.back().damage, 24210);
  EXPECT_EQ(field.elite.histories.back().name, before.name);
  EXPECT_EQ(Game().lord().morale, before.morale - 1);
  EXPECT_EQ(Game().lord().medal_raid, before.medal_raid + 6);
  EXPECT_EQ(Game().lord().medal_remains, before.medal_remains + 6) << "the medals held";
  EXPECT_EQ(Game().lord().morale, account.lord.morale);
  // The legion's share of the damage takes the blow: 57,710 of the 78,210 that the history holds.
  EXPECT_TRUE(player.SeesExactly("74%"));
  EXPECT_TRUE(player.SeesExactly("26%"));
  // The whole log, over the page, shows the same share: the page's and its own.
  player.Tap("See all");
  player.WaitFor("Tap a line to watch its battle");
  player.Settle();
  EXPECT_EQ(player.FindAll("74%").size(), 2u);
  EXPECT_EQ(player.FindAll("26%").size(), 2u);
  // The blow's line replays it, and the replay ends as the blow did, on the same medals.
  player.Tap("24210");
  WaitForScene(scene_tags::kBattle.scene, kBattleFrames);
  player.WaitFor("Battle Result", kBattleFrames);
  player.WaitFrames(50);
  player.Screenshot("battlefield-raid-replay-result");
  EXPECT_TRUE(player.Sees(outcome));
  EXPECT_FALSE(player.Sees(outcome == "Victory" ? "Defeat" : "Victory"));
  EXPECT_TRUE(player.Sees("Lv.30 Devan Warband"));
  EXPECT_TRUE(player.SeesExactly("6"));
  player.Tap("Close");
  player.WaitFor("Tap a line to watch its battle", kBattleFrames);
  player.Settle();

  // The mail's report of the blow tells its figures, and its history is the raid's as the blow
  // left it, the blow last.
  player.PressBack();
  player.WaitUntilGone("Tap a line to watch its battle");
  player.PressBack();
  player.WaitUntilGone("Running events");
  ExpectReportedInTheMail({"Raid on Lv.30 Devan Warband", "Your blow: 24,210 damage, 6 medals."},
                          fought_at, {}, "battlefield-raid-mail");
  player.Tap("Raid on Lv.30 Devan Warband");
  player.WaitFor("History");
  player.Tap("History");
  player.WaitFor("24210");
  player.Settle();
  player.Screenshot("battlefield-raid-mail-history");
  // The raid goes on: neither won nor lost.
  EXPECT_TRUE(player.Sees("Still standing"));
  for (const MsgRaidHistory& line : field.elite.histories) {
    if (line.damage > 0) EXPECT_TRUE(player.Sees(std::to_string(line.damage))) << line.name;
  }
  EXPECT_LT(player.Find("24210")->bounds.y, player.Find("21000")->bounds.y) << "newest first";
}

// The reward of one raid is collected as the next one begins: its page counts the new elite's time.
TEST_F(BattlefieldJourney, ARaidThatFollowsTheRewardCountsItsTime) {
  server.Edit([](Account& account) { account.State<Battlefield>().status_raid = "REWARD"; });
  const MsgDevanElite next = server.account().State<Battlefield>().elite;
  server.EditReply<MsgLegionRaidrewardResponse>([next](auto& reply) {
    reply.status_raid = "BATTLE";
    reply.active_elite = next;
  });
  OpenBattlefield();
  player.Tap("Raid");
  player.WaitFor("Collect");
  player.Tap("Collect");
  player.WaitFor("Your legion won the raid");
  player.Tap("OK");
  player.WaitFor("The raid has changed.");
  player.Tap("OK");
  player.WaitFor("All-out");
  clock.Advance(2min);
  player.WaitFor("3h5");
}

TEST_F(BattlefieldJourney, TheRankingsPageOnFromTheTopOrShowThePlayersOwnRank) {
  server.Edit([](Account& account) { account.lord.legion_id = "legion-1"; });
  Reenter();
  OpenBattlefield();
  player.Tap("Ranking");
  player.WaitFor("Rankings are counted again at the start of each period.");
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().rank, 1);
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().page_size, 10);
  player.Settle();
  player.Screenshot("battlefield-ranking-legions");
  EXPECT_TRUE(player.Sees("First place"));

  player.Tap("Next");
  player.WaitUntil("the second page", [&] { return server.Count("ranking.legion") == 2; });
  player.WaitFor("Back");
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().rank, 11);
  EXPECT_FALSE(player.Sees("First place"));
  player.Tap("Back");
  player.WaitFor("First place");
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().rank, 1);

  player.Tap("My rank");
  player.WaitFor("Top 100");
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().rank, 0);
  EXPECT_FALSE(player.Sees("Next"));
  EXPECT_FALSE(player.SeesExactly("Back"));
  player.Settle();
  // The player's legion shows third from the top, at its place.
  const int own = server.account().State<Battlefield>().own.rank;
  EXPECT_TRUE(player.SeesExactly(std::to_string(own - 2)));
  EXPECT_TRUE(player.Sees("Iron Oath(4 members)"));
  player.Screenshot("battlefield-ranking-own");
  player.Tap("Top 100");
  player.WaitFor("First place");

  player.Tap("Lords");
  player.WaitUntil("the lords", [&] { return server.Count("ranking.lord") == 1; });
  const std::vector<MsgLegionMember> top = TopLords(server.account());
  player.WaitFor(LevelAndName(top[0]));
  player.Screenshot("battlefield-ranking-lords");
  player.Tap(LevelAndName(top[0]));
  player.WaitFor("Close");
  EXPECT_EQ(server.Last<MsgLegionCheckRequest>().target_id, top[0].id);
  player.PressBack();
  player.WaitFor(LevelAndName(top[0]));
  player.Tap(LevelAndName(top[3]));
  player.WaitFor("Only the heroes of the top three lords can be seen.");

  player.WaitUntilGone("Only the heroes of the top three lords can be seen.");
  player.Tap("Rewards");
  player.WaitFor("Next ranking in");
  player.Settle();
  player.Screenshot("battlefield-ranking-rewards");
  player.PressBack();
  player.WaitUntilGone("Next ranking in");
}

// The arena's window tells the battlefield beneath it when the next fight may start.
TEST_F(BattlefieldJourney, BackFromTheArenaItsRowCountsDownToTheNextFight) {
  server.Edit(
      [](Account& account) { account.State<ArenaGround>().cool_until = account.now + 1200; });
  OpenBattlefield();
  player.Settle();
  EXPECT_TRUE(player.Sees("19m5"));  // Twenty minutes, as the battlefield's own list has them.
  for (const int wait : {300, 0}) {
    server.Edit([wait](Account& account) {
      account.State<ArenaGround>().cool_until = wait == 0 ? 0 : account.now + wait;
    });
    player.TapBeside("Enter", "Arena Season");
    player.WaitFor("Fights left today");
    player.PressBack();
    player.WaitFor("Running events");
    player.Settle();
    if (wait != 0) player.Screenshot("battlefield-arena-wait");
    EXPECT_EQ(player.Sees("Next fight in"), wait != 0) << wait;
    EXPECT_EQ(player.Sees("4m5"), wait != 0) << wait;  // Counted down from five minutes.
    EXPECT_FALSE(player.Sees("19m")) << wait;
  }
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
