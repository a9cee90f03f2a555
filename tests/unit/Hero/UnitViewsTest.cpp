#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Hero/UnitInfoView.h"
#include "Hero/UnitKinds.h"
#include "Hero/UnitUpgradeView.h"
#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "support/Stage.h"

namespace {

using standins::Account;

constexpr int kZ = 6;

class UnitViewsTest : public support::Stage {
 protected:
  // Signs in with Aldric leading that unit.
  void Lead(const std::string& unit_id) {
    server.Edit([&](Account& account) {
      account.HeroNamed("Aldric").unit_id = unit_id;
      account.Building("BARRACKS").level = 6;
    });
    SignIn();
  }

  // Looked up on each call, so a test reads the hero as the latest reply left him. He must be in
  // the game already, as the pointer is not checked.
  static HeroModel& Aldric() { return *Game().GetHeroCard("ALDRIC"); }
  UnitUpgradeView& OpenUpgrade() { return OpenAndKeep<UnitUpgradeView>(Aldric(), &scene(), kZ); }
  void WaitForTheEnd() {
    player.WaitUntil("the window to finish", [&] { return open_windows() == 0; });
  }
};

TEST_F(UnitViewsTest, TheTreeShowsTheTouchedUnit) {
  phone.SetScreenSize({720, 1080});
  Restart();
  Lead("UNIT003");
  const MsgUnit* lancer = GetUnitData("UNIT003");
  EXPECT_TRUE(CheckSameGradeLine(GetUnitData("UNIT001"), lancer));
  EXPECT_FALSE(CheckSameGradeLine(GetUnitData("UNIT004"), lancer));
  EXPECT_FALSE(CheckSameGradeLine(GetUnitData("UNIT005"), lancer));

  Open<UnitInfoView>(UnitInfoView::Mode::AllKinds, &Aldric(), &scene(), kZ);
  EXPECT_EQ(player.FindAll("Lancer").size(), 2u);  // In the tree, and below it.
  player.Screenshot("unit-tree");
  player.Tap("Mage");
  EXPECT_EQ(player.FindAll("Acolyte").size(), 2u);
  // Scrolls the tree sideways to bring the Lich into view; the touch then goes 50 above his
  // caption.
  player.Drag({600, 500}, {200, 500});
  player.TapAt(player.Find("Lich")->bounds.Center() - engine::Vec2(0, 50));
  EXPECT_TRUE(player.Sees("54 ~ 64"));
  player.Screenshot("unit-tree-top");
  player.Tap("Close");

  // A unit id without data must still open the window, and no other kind is shown in its place.
  Aldric().unit_id = "UNKNOWN";
  Open<UnitInfoView>(UnitInfoView::Mode::HeroKind, &Aldric(), &scene(), kZ);
  EXPECT_FALSE(player.Sees("Ranged"));
  player.PressBack();
  Open<UnitInfoView>(UnitInfoView::Mode::AllKinds, nullptr, &scene(), kZ);
  // Without a hero the tree falls back on the Swordsman, named in the tree and again below it.
  EXPECT_EQ(player.FindAll("Swordsman").size(), 2u);
  EXPECT_EQ(open_windows(), 1);
}

TEST_F(UnitViewsTest, AUnitIsUpgradedAndReset) {
  phone.SetScreenSize({720, 1440});
  Restart();
  Lead("UNIT002");
  const int food = Game().lord().food;
  const UnitUpgradeView& upgrade = OpenUpgrade();
  player.Screenshot("unit-upgrade");
  // The level the step needs, beside a barracks at level 6: not to be read as the barracks' own.
  EXPECT_TRUE(player.Sees("Barracks needed: Lv.3"));
  player.Tap("Attempt");
  player.Screenshot("unit-book");
  // Back closes the question about the book and not the upgrade, and nothing has been sent.
  player.PressBack();
  EXPECT_EQ(server.Count<MsgHeroUnitupgradeRequest>(), 0);

  player.TapBeside("Attempt", "Lancer Upgrade");
  player.Tap("Use");
  EXPECT_TRUE(server.Last<MsgHeroUnitupgradeRequest>().use_book);
  EXPECT_TRUE(player.Sees("Lancer troops have joined"));
  // The news of the new troops is shown while the window is still open; it ends by itself
  // afterwards.
  EXPECT_EQ(open_windows(), 1);
  WaitForTheEnd();
  EXPECT_TRUE(upgrade.changed());
  EXPECT_EQ(Aldric().unit_id, "UNIT003");
  EXPECT_EQ(Game().lord().food, food - 7500);

  // Each round starts from the unit the one before left: one step takes UNIT003 to UNIT002, and
  // the start is UNIT001. From UNIT002 both answers would end at UNIT001, so is_first in the
  // request is what tells them apart.
  for (const auto& [answer, unit_id] :
       {std::pair{"One step", "UNIT002"}, {"To the start", "UNIT001"}}) {
    const UnitUpgradeView& reset = OpenUpgrade();
    player.Drag({360, 1000}, {360, 400});
    player.Tap("Reset");
    player.Tap(answer);
    WaitForTheEnd();
    // unit_id is a plain character pointer, so one side is made a string to compare the text and
    // not the addresses.
    EXPECT_EQ(server.Last<MsgHeroUnitreset2Request>().is_first, unit_id == std::string("UNIT001"));
    EXPECT_TRUE(reset.changed());
    EXPECT_EQ(Aldric().unit_id, unit_id);
  }
  OpenUpgrade();
  EXPECT_TRUE(player.Sees("Knight Upgrade") && !player.Sees("Reset"));
}

TEST_F(UnitViewsTest, TheLastStepTakesNoBooksAndRollsItsValues) {
  Lead("UNIT025");
  OpenUpgrade();
  EXPECT_EQ(player.FindAll("?").size(), 2u);
  player.Screenshot("unit-upgrade-last");
  player.Tap("Attempt");
  EXPECT_FALSE(player.Sees("Drill Book"));
  player.Tap("OK");
  EXPECT_FALSE(server.Last<MsgHeroUnitupgradeRequest>().use_book);
  player.WaitFor("ATK:42(MAX)");
  player.Screenshot("unit-upgrade-result");
  WaitForTheEnd();

  OpenUpgrade();
  // Nothing is left to attempt after the last step, but the way back by a reset stays open.
  EXPECT_TRUE(player.Sees("any further") && player.Sees("Reset") && !player.Sees("Attempt"));
}

TEST_F(UnitViewsTest, ShortagesFailuresAndRefusalsLeaveTheUnitAlone) {
  Lead("UNIT001");
  // One short of the 5000 that this step costs; the same window with exactly 5000 below does offer
  // the attempt.
  Game().lord().food = 4999;
  OpenUpgrade();
  EXPECT_FALSE(player.Sees("Attempt"));
  player.Tap("Close");

  Game().lord().food = 5000;
  server.Edit([](Account& account) { account.Item("UNIT_BOOK").count = 0; });
  server.EditReply<MsgHeroUnitupgradeResponse>([](auto& reply) { reply.is_success = false; });
  const UnitUpgradeView& failed = OpenUpgrade();
  player.Tap("Attempt");
  // With no book left the question offers just to go ahead without one.
  EXPECT_FALSE(player.SeesExactly("Use"));
  player.Tap("Go ahead");
  EXPECT_TRUE(player.Sees("did not succeed"));
  WaitForTheEnd();
  EXPECT_FALSE(failed.changed());
  EXPECT_EQ(Aldric().unit_id, "UNIT001");
  // The 5000 was set in the game alone. After the reply the lord's food is the server's figure,
  // even though the attempt failed.
  EXPECT_EQ(Game().lord().food, 80000);

  server.Break("hero.unitupgradeinfo", standins::Fault::Refuse("Not now."));
  OpenUpgrade();
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
