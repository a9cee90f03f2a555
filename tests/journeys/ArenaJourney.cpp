// The arena as a lord plays it: the opponent on offer is called off for free, then for runes,
// fought through the window before a battle, and the rest after the fight bought off.
#include <gmock/gmock.h>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/StringFormat.h"
#include "messages/ArenaMessages.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Battlefield.h"
#include "support/CityJourney.h"

namespace {

using namespace std::chrono_literals;
using standins::Account;
using standins::ArenaGround;
using testing::Contains;
using testing::HasSubstr;

class ArenaJourney : public support::CityJourney {
 protected:
  void OpenArena() {
    Scenes().PushArena();
    player.WaitFor("Arena");
    player.Settle();
  }

  // A lord of the world as the rankings list him, at his place among the lords.
  MsgLegionMember Ranked(const char* id) {
    Account account = server.account();
    return standins::RankedLord(account, id);
  }
  std::string Shown(const char* id) {
    const MsgLegionMember lord = Ranked(id);
    return StringFormat("Lv.%d %s", lord.level, lord.name.c_str());
  }

  void SetVip(const char* grade) {
    server.Edit([grade](Account& account) { account.lord.vip_id = grade; });
    Game().lord().vip_id = grade;
  }
};

TEST_F(ArenaJourney, TheOpponentIsCalledOffFoughtAndTheRestBoughtOff) {
  OpenArena();
  EXPECT_TRUE(player.Sees(Shown("lord-morcant")));
  // His legion and his place are those that the rankings give him.
  EXPECT_TRUE(player.Sees(Ranked("lord-morcant").family_name));
  EXPECT_TRUE(player.Sees(StringFormat("Rank %d", Ranked("lord-morcant").rank)));
  EXPECT_TRUE(player.Sees("Fights left today: 5 / 5"));
  EXPECT_TRUE(player.Sees("Free: 1 time"));
  player.Screenshot("arena-target");

  player.Tap("Refresh");  // The free call asks nothing.
  player.WaitFor(Shown("lord-isolde"));
  EXPECT_EQ(server.Count("arena.refresh"), 1);

  player.Tap("Refresh");  // A grade too low for another.
  player.WaitFor("This takes a VIP grade above 2.");
  player.Screenshot("arena-refresh-grade");
  player.Tap("Buy Runes");
  player.WaitFor("Runes");
  player.PressBack();
  player.Settle();
  EXPECT_EQ(server.Count("arena.refresh"), 1);

  SetVip("3");
  const int runes = Game().lord().rune;
  player.Tap("Refresh");
  player.WaitFor("Call another opponent for 20 runes?");
  player.Tap("OK");
  player.WaitFor(Shown("lord-baldur"));
  EXPECT_EQ(Game().lord().rune, runes - ArenaGround::kRefreshRunes);
  // Only the call paid for counts as runes spent.
  EXPECT_THAT(java.Calls("trackEvent"), Contains(HasSubstr("ARENA_REFRESH")).Times(1));

  const int food = Game().lord().food;
  const int wins = Game().lord().pvp_win_count;
  const int64_t fought_at = server.account().now;
  player.Tap("Attack");
  player.WaitFor("Battle Tactics");
  player.Tap("Attack");
  player.WaitFor("Auto");
  player.Tap("Attack");
  player.WaitUntil("the pushed battle", [] { return !Scenes().IsRunningScene(); });
  player.WaitFor("Victory", 3600);
  player.Wait(1s);
  player.Screenshot("arena-battle-result");
  // The battle was against the opponent on offer, with the party sent.
  EXPECT_TRUE(player.Sees(Shown("lord-baldur")));
  EXPECT_TRUE(player.Sees("Lv.24 Ravenna"));
  EXPECT_FALSE(player.Sees("Brigands"));
  EXPECT_EQ(Fighters(false), Sent(server.Last<MsgArenaBattleRequest>()));
  // A victory over a lord, in the lord's one record of them.
  EXPECT_EQ(Game().lord().pvp_win_count, wins + 1);
  EXPECT_EQ(Game().lord().pvp_win_count, server.account().lord.pvp_win_count);
  player.Tap("Close");
  player.WaitFor("Fights left today: 4 / 5");
  EXPECT_EQ(server.Count("arena.index"), 2);
  EXPECT_TRUE(player.Sees(Shown("lord-morcant")));
  EXPECT_EQ(Game().lord().food, food - ArenaGround::kFoodPerFight);
  EXPECT_TRUE(player.Sees("Fight now"));
  player.Screenshot("arena-target-resting");

  player.Tap("Fight now");  // During the rest, no battle but an offer.
  player.WaitFor("Your fighters are resting.");
  player.Screenshot("arena-cool-offer");
  player.Tap("30");
  player.WaitUntilGone("Fight now");
  EXPECT_EQ(server.Count("arena.resetcool"), 1);
  EXPECT_THAT(java.Calls("trackEvent"), Contains(HasSubstr("RUNE, USE, ARENA_COOLTIME")));
  EXPECT_TRUE(player.Sees("2000"));
  EXPECT_EQ(server.Count("arena.battle"), 1);

  // The mail reports the fight as it reports any against a lord, and replays it as it was.
  player.PressBack();
  player.WaitUntilGone("Fights left today: 4 / 5");
  WaitForScene(scene_tags::kCity.scene);
  ExpectReportedInTheMail({"Victory over " + Shown("lord-baldur")}, fought_at,
                          {"Victory", Shown("lord-baldur"), "Lv.24 Ravenna"}, "arena-mail");
}

TEST_F(ArenaJourney, AHungryArmyIsWarnedAndTheRestEndsByItself) {
  server.Edit([](Account& account) {
    account.lord.food = 100;
    account.State<ArenaGround>().cool_until = account.now + 600;
  });
  Reenter();
  OpenArena();
  player.Tap("Fight now");  // The demo lord's grade cannot hurry it.
  player.WaitFor("This takes a VIP grade above 2.");
  player.PressBack();
  player.Settle();
  clock.Advance(601s);
  player.WaitFor("Attack");
  player.Tap("Attack");
  player.WaitFor("There is not enough food.");
  player.Screenshot("arena-no-food");
  EXPECT_EQ(server.Count("arena.battle"), 0);
  EXPECT_FALSE(player.Sees("Battle Tactics"));
}

// The arena's first list that does not get through ends the arena after the network failure popup,
// and the lord is back where he came from rather than at the title.
TEST_F(ArenaJourney, AFirstListThatDoesNotGetThroughEndsTheArena) {
  server.Break("arena.index", standins::Fault::Drop());
  Scenes().PushArena();
  player.WaitFor("The server could not be reached.");
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
  player.Tap("OK");
  player.WaitUntilGone("The server could not be reached.");
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_FALSE(player.Sees("Fights left today: 5 / 5"));
  OpenArena();
  EXPECT_TRUE(player.Sees(Shown("lord-morcant")));
}

}  // namespace
