// The mailbox, from the menu bar: gifts collected, a letter put away, friend points taken, and a
// report replayed and avenged.
#include <gmock/gmock.h>

#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "animation/SZ_Math.h"
#include "messages/DepoboxMessages.h"
#include "messages/LegionMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Defence.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/Rival.h"
#include "support/Journey.h"

namespace {

using standins::Account;

class MailJourney : public support::Journey {
 protected:
  void OpenMail() {
    EnterCity();
    player.Tap("Mail");
    player.WaitFor("Reports are kept for seven days.");
  }

  // From the push of a replay to the city again.
  void WatchTheReplay() {
    WaitForScene(scene_tags::kBattle.scene);
    player.WaitFor("Battle Result", kBattleFrames);
    player.Wait(1s);
    player.Tap("Close");
    WaitForScene(scene_tags::kCity.scene);
    player.Settle();
  }

  void WaitForScene(int tag, int frames = kBattleFrames) {
    player.WaitUntil(
        "the next scene",
        [&] { return SceneTag() == tag && !engine::Director::Get().IsInTransition(); }, frames);
  }
};

TEST_F(MailJourney, GiftsAreCollectedAndClosingClearsTheBadges) {
  OpenMail();
  player.Screenshot("mail-reports");
  player.Tap("Gifts");
  player.WaitFor("Festival gift");
  player.Screenshot("mail-gifts");

  const int potions = [&] {
    int count = 0;
    server.Edit([&](Account& account) { count = account.Item("AP_POTION").count; });
    return count;
  }();
  player.Tap("Festival gift");
  player.WaitFor("Three vigour potions for the festival.");
  player.Screenshot("mail-gift");
  player.Tap("Claim");
  player.WaitUntilGone("Three vigour potions for the festival.");
  EXPECT_EQ(server.Last<MsgDepoboxReceiveRequest>().depo_id.empty(), false);
  player.Settle();
  EXPECT_FALSE(player.Sees("Festival gift"));
  EXPECT_TRUE(player.Sees("Tribute"));
  server.Edit([&](Account& account) { EXPECT_EQ(account.Item("AP_POTION").count, potions + 3); });

  player.Tap("Council letter");
  player.WaitFor("Delete");
  player.Tap("Delete");
  player.WaitFor("Delete this letter?");
  player.Screenshot("mail-letter-delete");
  player.Tap("OK");
  player.WaitFor("The letter was deleted.");
  player.WaitUntilGone("The letter was deleted.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Council letter"));

  player.Tap("Collect all");
  player.WaitFor("Every gift was collected.");
  player.WaitUntilGone("Every gift was collected.");
  player.Settle();
  EXPECT_TRUE(player.Sees("There are no gifts."));
  EXPECT_FALSE(player.Sees("Collect all"));
  player.Screenshot("mail-gifts-empty");

  player.Tap("Friends");
  player.WaitFor("Seren sent you friend points.");
  player.Screenshot("mail-friend-points");
  const int points = Game().lord().sarvoth_point;
  player.TapBeside("Take", "Tobin sent you friend points.");
  player.WaitFor("Points taken.");
  // What a gift brings is what the button to send one back promises, told in a whole sentence.
  EXPECT_TRUE(player.SeesExactly("Points taken. 10 points gained."));
  EXPECT_TRUE(player.Sees("QP +10"));
  EXPECT_EQ(Game().lord().sarvoth_point, points + 10);
  player.WaitUntilGone("Points taken.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Tobin sent you friend points."));
  EXPECT_EQ(server.Count("friend.receive"), 1);

  player.PressBack();
  player.Settle();
  const MsgAlert& alert = Game().lord().alert;
  EXPECT_FALSE(alert.has_new_report || alert.has_new_deposit || alert.has_new_exchange ||
               alert.has_new_notice);
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(MailJourney, ARaidOnTheCityIsReplayedAndAvenged) {
  OpenMail();
  // The letter's losses are what the raider pillaged in the battle that its replay shows.
  int gold = 0;
  int food = 0;
  int medals = 0;
  server.Edit([&](Account& account) {
    const standins::Mailbox& mail = account.State<standins::Mailbox>();
    for (const auto& loot : mail.battles.at("city-raid").battle_pillage_infos) {
      gold += loot.gold;
      food += loot.food;
    }
    medals = std::ranges::find(mail.reports, "city-raid", &MsgReport::link_id)->pillage_medal;
  });
  EXPECT_GT(gold, 0);
  EXPECT_TRUE(player.SeesOnRowOf("-" + SZ_NumberChangeCommain(gold), "Mordrek raided your city"));
  EXPECT_TRUE(player.SeesOnRowOf("-" + SZ_NumberChangeCommain(food), "Mordrek raided your city"));
  player.Tap("Mordrek raided your city");
  player.WaitFor("Revenge");
  player.Screenshot("mail-report-battle");
  EXPECT_EQ(server.Last<MsgReportBattleRequest>().link_id, "city-raid");
  player.Tap("Details");
  player.Settle();
  player.Screenshot("mail-report-details");
  // The city's defenders fell and took nothing: the pillage is the raider's.
  EXPECT_TRUE(player.Sees("Our heroes"));
  EXPECT_TRUE(player.Sees("0(-"));
  EXPECT_FALSE(player.Sees("12,500"));
  player.PressBack();
  player.Settle();

  // The replay is the city's defeat, the player's heroes defending it against the raider's.
  player.Tap("Replay");
  WaitForScene(scene_tags::kBattle.scene);
  // The raider fights with his own heroes, those that a scout of him finds, and none of them is
  // drawn with a card of the city's defenders.
  std::vector<std::string> raiders;
  server.Edit([&](Account& account) {
    for (const MsgHero& hero : standins::ScoutLord(account, standins::kRivalId).heroes)
      raiders.push_back(hero.card_id);
  });
  ASSERT_NE(Game().battle_data(), nullptr);
  const auto cards = [](const MsgBattlePartyInfo& party) {
    std::vector<std::string> ids;
    for (const MsgBattleHeroInfo& info : party.hero_infos) ids.push_back(info.hero_before.card_id);
    return ids;
  };
  const std::vector<std::string> attackers = cards(Game().battle_data()->party(false));
  EXPECT_THAT(attackers, testing::UnorderedElementsAreArray(raiders));
  for (const std::string& defender : cards(Game().battle_data()->party(true)))
    EXPECT_THAT(attackers, testing::Not(testing::Contains(defender))) << defender;
  player.Wait(3s);
  player.Screenshot("mail-report-replay");
  player.WaitFor("Battle Result", kBattleFrames);
  player.Wait(1s);
  player.Screenshot("mail-report-replay-result");
  EXPECT_TRUE(player.Sees("Defeat"));
  EXPECT_FALSE(player.Sees("Victory"));
  const auto allies = player.Find("Allies");
  const auto enemy = player.Find("Enemy");
  ASSERT_TRUE(allies && enemy);
  EXPECT_TRUE(
      player.Sees(StringFormat("Lv.%d %s", Game().lord().level, Game().lord().name.c_str())));
  EXPECT_THAT(allies->text, testing::HasSubstr(Game().lord().name));
  EXPECT_THAT(enemy->text, testing::HasSubstr("Mordrek"));
  // What the raider carried off, and the medals, are the city's losses, as the letter has them.
  EXPECT_TRUE(player.SeesExactly("- " + SZ_NumberChangeCommain(gold)));
  EXPECT_TRUE(player.SeesExactly("- " + SZ_NumberChangeCommain(food)));
  ASSERT_LT(medals, 0);
  EXPECT_TRUE(player.SeesExactly(std::to_string(medals)));
  EXPECT_FALSE(player.Sees("+ " + SZ_NumberChangeCommain(gold)));
  player.Tap("Close");
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();
  EXPECT_TRUE(player.Sees("Revenge"));

  player.Tap("Revenge");
  player.WaitFor("Attack");
  EXPECT_EQ(server.Last<MsgLegionScoutRequest>().target_id, "lord-mordrek");
  EXPECT_TRUE(player.Sees("Mordrek"));
  player.Screenshot("mail-revenge-tactics");
  player.PressBack();
  player.Settle();
  EXPECT_TRUE(player.Sees("Revenge"));
  player.PressBack();
  player.Settle();
  player.Tap("Notices");
  player.WaitFor("Harvest Festival");
  player.Tap("New heroes");
  player.WaitFor("Four new heroes wait in the tavern.");
  player.Screenshot("mail-notice");
}

// A raid that the mail keeps names the legion's lords as its member list has them, each at the
// level that the list gives him.
TEST_F(MailJourney, ARaidsHistoryNamesTheLegionsLordsAtTheirListedLevels) {
  OpenMail();
  player.Tap("Raid on the Hollow Keep");
  player.WaitFor("History");
  player.Tap("History");
  player.WaitFor("Aldwyn");
  player.Settle();
  player.Screenshot("mail-raid-history");
  Account account = server.account();
  const auto& members = account.State<standins::Battlefield>().members;
  for (const std::string& id : {std::string("lord-aldwyn"), account.lord.id}) {
    const auto member = std::ranges::find(members, id, &MsgLegionMember::id);
    ASSERT_NE(member, members.end()) << id;
    EXPECT_TRUE(player.SeesOnRowOf(LevelText(member->level), member->name)) << member->name;
  }
  // Each line is a blow, whose battle the line replays.
  EXPECT_TRUE(player.Sees("Still standing"));
  player.Tap("Aldwyn");
  player.WaitUntil("the replay", [&] { return server.Count("report.replaybattle") == 1; });
  EXPECT_FALSE(server.Last<MsgReportReplaybattleRequest>().link_id.empty());
  // The quarry outlasted his blow, as the letter says: the battle was not his victory.
  WaitForScene(scene_tags::kBattle.scene, kBattleFrames);
  player.WaitFor("Battle Result", kBattleFrames);
  player.WaitFrames(50);
  player.Screenshot("mail-raid-history-replay");
  EXPECT_TRUE(player.Sees("Defeat"));
  EXPECT_FALSE(player.Sees("Victory"));
  EXPECT_TRUE(player.Sees("Allies:  Lv.27 Aldwyn"));
  player.Tap("Close");
  player.WaitFor("Still standing", kBattleFrames);
}

// The revenge finds the lord who raided the city, with the party sent, pays what it shows and
// costs the morale it asked; the raid's report offers no second revenge.
TEST_F(MailJourney, ARevengeFightsTheRaiderAndPaysItsSpoils) {
  OpenMail();
  player.Tap("Mordrek raided your city");
  player.WaitFor("Revenge");
  player.Tap("Revenge");
  player.WaitFor("Battle Tactics");
  player.Tap("Attack");
  player.WaitFor("One supporter may join the revenge.");
  player.Tap("Select");  // With nobody lent.
  player.WaitFor("Auto");
  const MsgLord before = server.account().lord;
  player.Tap("Attack");
  WaitForScene(scene_tags::kBattle.scene);
  player.WaitFor("Battle Result", kBattleFrames);
  const int64_t fought_at = server.account().now;
  player.Wait(1s);
  player.Screenshot("mail-revenge-result");
  EXPECT_TRUE(player.Sees("Lv.27 Mordrek"));
  EXPECT_TRUE(player.Sees("Lv.24 Ravenna"));
  EXPECT_EQ(Fighters(false), Sent(server.Last<MsgLegionRevengeRequest>()));
  EXPECT_TRUE(player.Sees("+ 12,500"));
  EXPECT_TRUE(player.Sees("+ 340"));
  EXPECT_EQ(Game().lord().gold, before.gold + 12500);
  EXPECT_EQ(Game().lord().food, before.food + 5500);
  EXPECT_EQ(Game().lord().fame, before.fame + 340);
  EXPECT_EQ(Game().lord().medal_remains, before.medal_remains + 18);
  EXPECT_EQ(Game().lord().morale, before.morale - 3);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  player.Tap("Close");
  player.WaitUntil(
      "the way back", [&] { return SceneTag() != scene_tags::kBattle.scene; }, kBattleFrames);
  phone.Quit();  // The reports as the next sign-in finds them.
  EnterCity();
  // The revenge is reported first, with what its result showed.
  ExpectReportedInTheMail({"Victory over Lv.27 Mordrek", "+12,500", "+5,500", "+18"}, fought_at,
                          {"Victory", "Lv.27 Mordrek", "+ 12,500", "+ 340"}, "mail-revenge-report");
  player.Tap("Mordrek raided your city");
  player.WaitFor("Replay");
  player.Settle();
  EXPECT_FALSE(player.Sees("Revenge")) << "avenged";
  player.Screenshot("mail-report-avenged");
}

// A stored conquest opens from its report: the rewards, the forts and the medallists, and a fort's
// fights, one read as a report and one replayed; a stored window never claims.
TEST_F(MailJourney, AStoredConquestShowsItsForts) {
  OpenMail();
  player.Drag({360, 1000}, {360, 500});
  player.Tap("The fort of Greywatch");
  player.WaitFor("Medallists");
  player.Tap("Medallists");
  player.WaitFor("Battle Result");
  EXPECT_TRUE(player.Sees("Win Reward"));
  EXPECT_TRUE(player.Sees("Taking part"));
  EXPECT_FALSE(player.Sees("Receive"));
  player.Screenshot("conquest-reward-stored");

  player.Tap("Contributions");
  player.WaitFor("Sieges");
  EXPECT_TRUE(player.Sees("Double Kill"));
  player.Screenshot("conquest-contributions");

  player.Tap("Forts");
  player.WaitFor("Thornkeep");
  player.Screenshot("conquest-forts");
  player.Tap("Greywatch");
  player.WaitFor("Open a fight as");
  EXPECT_EQ(server.Last<MsgReportCtffortRequest>().fort_id, "F01");
  EXPECT_EQ(server.Last<MsgReportCtffortRequest>().ctf_id, "ctf-greywatch");
  player.Screenshot("conquest-fort-report");

  player.Tap("Skarn");
  player.WaitFor("Battle Report");
  EXPECT_EQ(server.Last<MsgReportReplaybattleRequest>().link_id, standins::reports::kField);
  player.PressBack();
  player.Settle();

  player.Tap("Replay");
  player.Settle();
  player.Tap("Skarn");
  WatchTheReplay();
  EXPECT_TRUE(player.Sees("Open a fight as"));

  player.Tap("OK");
  player.WaitUntilGone("Open a fight as");
  player.Tap("OK");
  player.WaitUntilGone("Battle Result");
  EXPECT_EQ(server.Count("legion.ctfreward"), 0);
}

}  // namespace
