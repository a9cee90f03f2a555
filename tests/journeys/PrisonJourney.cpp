// The prison as its lord plays it: persuading captives, one of whom escapes, holding another
// longer, and reading the log of escapes.
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/PrisonMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Fault;

// Each test opens the prisoners' page from the city and acts on the captive chosen in its strip.
// Captives leave as the tests go on, so the count in the title and the place of those who remain
// change with each escape, conversion or release. Cells are tapped by position, which holds only
// while the strip has not been dragged.
class PrisonJourney : public support::CityJourney {
 protected:
  void OpenPrison() {
    player.OpenBuilding("Prison");
    player.Tap("Prisoners");
    player.WaitFor("Loyalty");
  }

  // The strip's cells stand still on the screen.
  void TapCell(int index) { player.TapAt({154.0f + 148 * index, 450}); }
};

TEST_F(PrisonJourney, ARepeatedPersuasionEndsInAnEscapeAndATermIsExtended) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    OpenPrison();
    player.Screenshot(StringFormat("prison-%d", height));
    player.Tap("Close");
  }
  OpenPrison();
  EXPECT_TRUE(player.Sees("Prisoners 3/5"));
  TapCell(1);
  EXPECT_TRUE(player.Sees("Grey Magnus Lv25") || player.Sees("Magnus Lv25"));
  player.Tap("Repeat");
  player.Tap("Plus");
  EXPECT_TRUE(player.SeesExactly("3,600(+600)"));
  player.Tap("OK");
  player.PickHero("Aldric");
  // One tap on Plus after choosing Repeat makes three attempts, and the request must carry that
  // number.
  EXPECT_EQ(server.Last<MsgPrisonPersuade2Request>().count, 3);
  player.WaitFor("Being persuaded, again and again");
  player.Screenshot("prison-persuading");

  // Carries the clock past the end of the persuasion, so that its answer can be heard.
  clock.Advance(45min);
  player.Tap("Hear the Answer");
  player.WaitFor("The prisoner has escaped.");
  player.Screenshot("prison-escaped");
  player.WaitUntilGone("The prisoner has escaped.");
  EXPECT_EQ(server.Count("task.persuade"), 1);
  player.WaitFor("Prisoners 2/5");
  EXPECT_FALSE(player.Sees("THUMB_MAGNUS"));

  // The same cell now holds another captive: with Magnus gone, Osric has moved up into his place.
  TapCell(1);
  player.WaitFor("Osric");
  player.Tap("Prolong");
  player.Tap("OK");
  EXPECT_EQ(server.Count("prison.extension"), 1);
  player.WaitFor("The chains hold Osric for another day.");
  player.Screenshot("prison-extended");
  player.WaitUntilGone("The chains hold Osric for another day.");

  player.Tap("Close");
  OpenPrison();
  player.Tap("Escapes");
  EXPECT_TRUE(player.Sees("Magnus (Lv25) escaped"));
  player.Screenshot("prison-escapes-log");
  player.Tap("OK");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(PrisonJourney, ATapOnTheChosenCellShowsThePrisonerAndADragChoosesNothing) {
  OpenPrison();
  TapCell(0);
  player.WaitFor("Base Stats");
  player.Screenshot("prison-hero-page");
  player.PressBack();
  player.WaitUntilGone("Base Stats");

  // The drag begins at x 380, beyond the chosen first cell, so a drag mistaken for a tap would
  // change the name shown below.
  player.Drag({380, 450}, {200, 450});
  EXPECT_TRUE(player.Sees("Shadow Kael Lv28"));
  // The strip has moved, so TapCell's positions no longer fit and the cell is found by its
  // picture.
  player.TapAt(player.Find("HERO_S/THUMB_MAGNUS.jpg")->bounds.Center());
  EXPECT_TRUE(player.Sees("Mighty Magnus Lv25"));
}

TEST_F(PrisonJourney, APrisonerIsWonOverForRunesOrReleasedForARansom) {
  OpenPrison();
  const int runes = Game().lord().rune;
  player.Tap("Persuade");
  player.Tap("50");
  player.Tap("OK");
  LeaveTheDrawnHero();
  player.WaitFor("Prisoners 2/5");
  EXPECT_EQ(Game().lord().rune, runes - 50);
  EXPECT_EQ(server.Count("prison.runepersuade"), 1);

  // Read again after the persuasion, so that only the release lies between the two figures. The
  // ransom's sum is left open; gold must merely rise.
  const int gold = Game().lord().gold;
  player.Tap("Release");
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("has been sent home in disgrace."));
  player.Screenshot("prison-ransom");
  player.WaitUntilGone("has been sent home in disgrace.");
  EXPECT_TRUE(player.Sees("Prisoners 1/5"));
  EXPECT_GT(Game().lord().gold, gold);

  // Set after one release has succeeded, so that the refusal meets the last of the three captives.
  server.Break("prison.dismiss", Fault::Refuse("The guards refuse."));
  player.Wait(1s);
  player.Tap("Release");
  player.Tap("OK");
  player.Tap("The guards refuse.");
  player.WaitUntil("the window to close", [] { return !Game().GetIsOpenWindow(); });
}

}  // namespace
