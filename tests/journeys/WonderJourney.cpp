// The wonder event from the new world's map: the destruction eye's wonders, the jump to one of
// them, its window, its attack through the party picker, the refresh at the invaders' turn, the
// event's rewards, and the hunt for the invaders once the wonders are lost.
#include "animation/DesignSpace.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/services/NewWorld.h"
#include "support/Journey.h"

namespace {

using standins::Account;

class WonderJourney : public support::Journey {
 protected:
  // The phase is written into the server's account before the city is entered, so the new world is
  // first opened with it in place. The tests pass "PHASE1" for the cleaning, "PHASE2" for the
  // invasion and "NONE" for the sleeping eye, which matches neither announcement and goes straight
  // on to settling.
  void EnterNewWorld(std::string phase) {
    server.Edit([phase](Account& account) { standins::StartNewWorldPhase(account, phase); });
    EnterCity();
    player.Tap("New World");
    player.WaitFor("My castle");
    player.WaitFor("Destruction eye");
    // A running phase is announced first, and the map takes no taps until that has gone.
    if (phase == "PHASE1") player.WaitUntilGone("The wonders must be cleaned!");
    if (phase == "PHASE2") player.WaitUntilGone("The invaders march on the wonders!");
    player.Settle();
  }

  // The title changes with the phase, so the caller names the one it expects, and a wrong phase
  // fails here.
  void OpenEye(std::string_view title) {
    player.Tap("Destruction eye");
    player.WaitFor(title);
    player.Settle();
  }

  // The eye's grid: three wonders a row, 200 apart, the rows 160 apart.
  void TapWonder(int index) {
    // The grid hangs from a block 1060 high that is centred on the screen. At a height of 1280 top
    // is 110, so index 3, the first of the second row, is tapped at (170, 600).
    const int top = (ScreenHeight() - 1060) / 2;
    player.TapAt({static_cast<float>(170 + 200 * (index % 3)),
                  static_cast<float>(top + 330 + 160 * (index / 3))});
  }

  // After "Go there" the wonder stands in the middle of the map, so this tap opens its window.
  void TapMiddle() { player.TapAt({360, static_cast<float>(ScreenHeight()) / 2}); }
};

TEST_F(WonderJourney, TheEyeLeadsToAWonderThatAnAttackCleans) {
  EnterNewWorld("PHASE1");
  OpenEye("Destruction Eye: Cleaning");
  EXPECT_EQ(server.Count("worldmap.wonderindex"), 1);
  EXPECT_TRUE(player.Sees("Temple of Dawn")) << "the first wonder is shown first";
  EXPECT_TRUE(player.SeesExactly("63%")) << "62.3% cleaned rounds up";
  player.Screenshot("wonder-eye-cleaning");
  // Indexes count from 0, so 3 is the fourth wonder, the WONDER_04 that the requests below must
  // name.
  TapWonder(3);
  player.WaitFor("Iron Spire");
  EXPECT_TRUE(player.SeesExactly("100%")) << "99.1% cleaned rounds up";
  // The match has to be exact, since "100%" also contains "0%".
  EXPECT_TRUE(player.SeesExactly("0%"));
  player.Tap("Go there");
  player.WaitUntilGone("Destruction Eye: Cleaning");
  player.Settle();
  // Taken once the map has settled, so the last scan is the one that the jump asked for.
  const MsgWorldmapScanRequest scan = server.Last<MsgWorldmapScanRequest>();
  EXPECT_EQ(scan.x, 86);
  EXPECT_EQ(scan.y, 88);

  TapMiddle();
  player.WaitFor("Attacks on the wonder");
  player.Settle();
  EXPECT_EQ(server.Last<MsgWorldmapWonderdetailRequest>().wonder_id, "WONDER_04");
  EXPECT_TRUE(player.Sees("Iron Spire"));
  player.Screenshot("wonder-window");
  // The first "Attack" opens the party picker, "Auto" fills the party, and the second "Attack"
  // sends it. The check on hero_ids below shows that "Auto" did choose heroes.
  player.Tap("Attack");
  player.WaitFor("Auto");
  player.Tap("Auto");
  player.Tap("Attack");
  player.WaitUntil("the attack", [this] { return server.Count("worldmap.wonderattack") == 1; });
  player.Settle();
  const MsgWorldmapWonderattackRequest attack = server.Last<MsgWorldmapWonderattackRequest>();
  EXPECT_EQ(attack.wonder_id, "WONDER_04");
  EXPECT_EQ(attack.event_id, "SEASON-1");
  EXPECT_FALSE(attack.hero_ids.empty());

  // The attack took the last of the pollution: the wonder is won, and has nothing left to attack.
  TapMiddle();
  player.WaitFor("Attacks on the wonder");
  player.Settle();
  EXPECT_TRUE(player.Sees("Cleaned 900"));
  // The wonder stood at 99.1% cleaned, so 0.90% more brings it to 100% and wins it.
  EXPECT_TRUE(player.Sees("+0.90%"));
  EXPECT_TRUE(player.Sees("Won"));
  EXPECT_FALSE(player.Sees("Next invasion in")) << "a won wonder awaits no invasion";
  // Exact again, because the window's own heading, "Attacks on the wonder", contains the word.
  EXPECT_FALSE(player.SeesExactly("Attack"));
  player.Screenshot("wonder-won");
  player.PressBack();
  player.WaitUntilGone("Attacks on the wonder");
}

TEST_F(WonderJourney, AWonderIsAskedForAgainAtTheInvadersTurnAndTheRewardsAreShown) {
  EnterNewWorld("PHASE1");
  OpenEye("Destruction Eye: Cleaning");
  player.Tap("Go there");
  player.WaitUntilGone("Destruction Eye: Cleaning");
  player.Settle();
  TapMiddle();
  player.WaitFor("Attacks on the wonder");
  player.Settle();
  EXPECT_TRUE(player.Sees("Temple of Dawn"));
  EXPECT_TRUE(player.Sees("Polluted 1,234"));
  // 1,234 is shown as 1.24% where 900 was 0.90%: 1.234 is rounded up at the second decimal.
  EXPECT_TRUE(player.Sees("-1.24%"));
  EXPECT_TRUE(player.Sees("Next invasion in"));
  // The window's opening has already asked, so the refresh is counted from here and not from zero.
  const int asked = server.Count("worldmap.wonderdetail");
  clock.Advance(10min);
  player.WaitUntil("the refresh",
                   [&] { return server.Count("worldmap.wonderdetail") == asked + 1; });
  player.Settle();
  // The wait above ends at the first new request. Counting again after the screen settles catches
  // a second one sent for the same turn.
  EXPECT_EQ(server.Count("worldmap.wonderdetail"), asked + 1) << "one refresh a turn";
  EXPECT_TRUE(player.Sees("Attacks on the wonder"));
  player.PressBack();
  player.WaitUntilGone("Attacks on the wonder");
  player.Settle();

  OpenEye("Destruction Eye: Cleaning");
  player.Tap("Rewards");
  player.WaitFor("Tier 1");
  EXPECT_EQ(server.Last<MsgWorldmapWonderscoreRequest>().event_id, "SEASON-1");
  EXPECT_TRUE(player.Sees("(1,000)"));
  EXPECT_TRUE(player.Sees("My cleaning: 0"));
  EXPECT_TRUE(player.Sees("Cleaning ends in"));
  // A tier's title keeps its size 31: a whole line of it, taller than the need's size 25 beside it.
  EXPECT_GT(player.Find("Tier 1")->bounds.height, player.Find("(1,000)")->bounds.height + 4);
  player.Screenshot("wonder-rewards-cleaning");
  player.Tap("Event end");
  player.WaitFor("All wonders cleaned");
  EXPECT_FALSE(player.Sees("Cleaning ends in"));
  player.Screenshot("wonder-rewards-end");
  player.Tap("Explain");
  player.WaitFor("The rewards go to every lord");
  // Back closes one layer at a time: the explanation, then the rewards, then the eye would be
  // next. Each wait keeps the following press from reaching a window that is still closing.
  player.PressBack();
  player.WaitUntilGone("The rewards go to every lord");
  player.PressBack();
  player.WaitUntilGone("All wonders cleaned");
  EXPECT_TRUE(player.Sees("Destruction Eye: Cleaning"));
}

TEST_F(WonderJourney, TheHuntersOfTheInvadersAreRankedOnceTheWondersFall) {
  EnterNewWorld("PHASE2");
  OpenEye("Destruction Eye: Invasion");
  // In this phase the eye itself asks for the score as it opens. The count must still be 1 after
  // the rewards are shown further down.
  EXPECT_EQ(server.Count("worldmap.wonderscore"), 1);
  EXPECT_TRUE(player.Sees("Invaders left"));
  EXPECT_TRUE(player.Sees("Morcant"));
  EXPECT_TRUE(player.Sees(server.account().lord.name));
  player.Screenshot("wonder-eye-invasion");
  player.Tap("Rewards");
  player.WaitFor("2 ~ 3");
  const engine::Rect badge = player.Find("Window_Language:2:0")->bounds;
  const engine::Rect panel = player.Find("Window_Common:17:3")->bounds;
  // Only the left edges are compared, and equal ones pass; a badge that begins left of its panel
  // fails.
  EXPECT_GE(badge.x, panel.x) << "a place's badge stands on its panel";
  EXPECT_TRUE(player.Sees("The hunt ends in"));
  EXPECT_EQ(server.Count("worldmap.wonderscore"), 1) << "the hunt's rewards need no score";
  player.Screenshot("wonder-rewards-hunt");
  player.PressBack();
  player.WaitUntilGone("2 ~ 3");
  player.PressBack();
  player.WaitUntilGone("Destruction Eye: Invasion");
}

TEST_F(WonderJourney, TheSleepingEyeShowsHowNearTheWondersAreToWaking) {
  EnterNewWorld("NONE");
  OpenEye("Destruction Eye");
  EXPECT_TRUE(player.Sees("35.0 %"));
  const engine::Rect status = player.Find("The eye stirs")->bounds;
  // The middle of the words must fall between 358 and 362, around the centre of a screen 720 wide.
  EXPECT_NEAR(status.x + status.width / 2, 360, 2) << "the eye's words stand under it, whole";
  // Counts can't be negative, so a sum of zero means that neither request was sent: the sleeping
  // eye shows its percentage without them.
  EXPECT_EQ(server.Count("worldmap.wonderindex") + server.Count("worldmap.wonderscore"), 0);
  player.Screenshot("wonder-eye-sleeping");
  player.PressBack();
  player.WaitUntilGone("The eye stirs");
}

}  // namespace
