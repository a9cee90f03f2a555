// The city's defence and the expansion tabs as a lord plays them.
#include <algorithm>

#include "City/CityWindowExpand.h"
#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;
using enum ExpandWindow::E_EXPAND_TYPE;

// Plays the fortress's defence page and the palace's expansion window by taps, and checks what the
// screen shows against the last request the server received and the lord that Game() holds. A test
// that needs another account or another screen size sets it first and calls Reenter() before it
// opens the building. Each request is followed by a wait or by Settle(), since the checks after it
// read what the answer changed.
TEST_F(CityJourney, TheDefenceBuysABoosterAndShowsItsGuards) {
  // Each pass leaves the page by the back key alone, so the fortress is still open after the loop
  // and "Defence" can be tapped again at once. The rest of the test runs at the last height, 1080.
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Fortress");
    player.Tap("Defence");
    player.WaitFor("Defence tactics");
    player.Screenshot("fortress-defence-" + std::to_string(height));
    player.PressBack();
  }
  player.Tap("Defence");
  player.WaitFor("Defence tactics");
  EXPECT_TRUE(player.Sees("Lv.50 Aldric"));
  // The bonus is painted on the stage just above the guards' names.
  const auto bonus = player.Find("Defence bonus +12%");
  const auto guard = player.Find("Lv.43 Brenna");
  ASSERT_TRUE(bonus && guard);
  // Heights grow downwards, so the two checks leave the bonus a gap of 0 to 5 above the name: with
  // the name's top at 600, a bonus that ends at 595 to 600 passes, and one at 601 overlaps it.
  EXPECT_LE(bonus->bounds.MaxY(), guard->bounds.y);
  EXPECT_GE(bonus->bounds.MaxY(), guard->bounds.y - 5);

  player.Tap("TacticsIcon/CARTE_BLANCHE.PNG");
  EXPECT_TRUE(player.Sees("Skills +15%"));
  const int runes = Game().lord().rune;
  const int boosters = Game().GetBoostAmount("CARTE_BLANCHE");
  player.Tap("Buy");
  player.WaitFor("Buy one booster");
  // "Buy" also names the button that opened this question; its neighbour "Cancel" singles out the
  // one that confirms.
  player.TapBeside("Buy", "Cancel");
  EXPECT_EQ(server.Last<MsgItemBuytacticRequest>().type_tactic, "CARTE_BLANCHE");
  player.Settle();
  EXPECT_EQ(Game().lord().rune, runes - 15);
  EXPECT_EQ(Game().GetBoostAmount("CARTE_BLANCHE"), boosters + 1);

  player.Tap("As a scout sees it");
  player.Settle();
  // The page scouts the lord's own city, so the target is his own id.
  EXPECT_EQ(server.Last<MsgLegionScoutRequest>().target_id, Game().lord().id);
  EXPECT_TRUE(player.Sees("Lv.50"));  // The guards in their places, as the scout sees them.
  player.Screenshot("fortress-defence-scouted");
  // Every place stands on the field's picture, the outer places of the back row too.
  const engine::Rect field = player.Find("Card_Common:28:2")->bounds;
  for (const char* place : {"1", "2", "3", "4", "5"}) {
    const auto numbers = player.FindAll(place);
    // The check must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(numbers.empty()) << place;
    EXPECT_TRUE(field.Contains(numbers.back().bounds.Center())) << place;  // The frontmost.
  }
  player.Tap("OK");
  player.Settle();
  player.Tap("Explain");
  player.WaitFor("Your guards meet every lord");
  player.Tap("OK");
  player.Tap("Close");
  EXPECT_FALSE(player.Sees("Defence tactics"));
}

TEST_F(CityJourney, ABoosterWantsItsRunesAndACityWithoutGuardsOffersToChooseThem) {
  // The booster's price follows from the notice below: 3 runes held and 7 wanting make 10.
  server.Edit([](Account& account) { account.lord.rune = 3; });
  // The three lists are emptied together, so that none of them still names a guard the others
  // lack.
  server.EditReply<MsgHeroDefendinfoResponse>([](auto& reply) {
    reply.hero_ids.clear();
    reply.slot_ids.clear();
    reply.heroes.clear();
  });
  Reenter();
  player.OpenBuilding("Fortress");
  player.Tap("Defence");
  player.WaitFor("No hero guards the city.");
  player.Screenshot("fortress-defence-no-guards");
  EXPECT_TRUE(player.Sees("Choose guards"));
  EXPECT_FALSE(player.Sees("Explain"));
  player.Tap("TacticsIcon/ALL_OUT.PNG");
  player.Tap("Buy");
  player.TapBeside("Buy", "Cancel");
  player.WaitFor("You need 7 more runes.");
  // The shortage is found before anything is sent, so the server must have seen no purchase at
  // all.
  EXPECT_EQ(server.Count("item.buytactic"), 0);
}

// A guard carried from the strip to the fourth place; a refused decision keeps the picker open and
// the old guards, a saved one shows the new party on the defence's page.
TEST_F(CityJourney, AGuardIsCarriedToAPlaceAndTheNewPartySaved) {
  phone.SetScreenSize({720, 1280});
  Reenter();
  player.OpenBuilding("Fortress");
  player.Tap("Defence");
  player.WaitFor("Defence tactics");
  player.Tap("Change guards");
  player.WaitFor("Choose the guards");
  player.Screenshot("fortress-guards-picker");

  // The touches below are plain screen points, true only for the 1280 height set above: top is
  // 190, the second card lies at (217, 756) and the fourth place at (352, 435).
  const int top = (1280 - 900) / 2;
  const engine::Vec2 second_card(30 + 125 + 62, top + 476 + 90);
  const engine::Vec2 fourth_place(352, top + 245);
  player.TouchDown(second_card);
  player.WaitFrames(10);
  player.TouchMove(fourth_place + engine::Vec2(0, 60));
  player.WaitFrames(2);
  player.TouchMove(fourth_place);
  player.WaitFrames(2);
  player.Screenshot("fortress-guards-carried");
  player.TouchUp(fourth_place);
  player.Settle();

  // The fault is spent on the first OK. The second sends the party again with nothing mended in
  // between, and is expected to go through.
  server.Break("hero.defend", Fault::Refuse("The walls are being rebuilt."));
  player.Tap("OK");
  player.WaitFor("The walls are being rebuilt.");
  player.WaitUntilGone("The walls are being rebuilt.");
  EXPECT_TRUE(player.Sees("Choose the guards"));

  player.Tap("OK");
  player.WaitUntilGone("Choose the guards");
  const auto& request = server.Last<MsgHeroDefendRequest>();
  EXPECT_TRUE(std::ranges::is_sorted(request.slot_ids));
  // Places count from zero, so 3 is the fourth. Slots 0, 1, 3 would pass; 0, 3, 3 would put two
  // guards in one place.
  EXPECT_EQ(std::ranges::count(request.slot_ids, 3), 1);
  player.WaitFor("Defence tactics");
  player.Screenshot("fortress-guards-saved");
  player.Tap("Close");
}

TEST_F(CityJourney, TheExpansionTabsBuyTheirOwnRoom) {
  player.OpenBuilding("Palace");
  player.Tap("Expand");
  player.WaitFor("Hero slots");
  player.Screenshot("palace-expand");
  player.PressBack();
  player.WaitUntilGone("Hero slots");

  EXPECT_EQ(CityWindowExpand::KindOf(CitySlot::Palace, CityWindowKind::Expand), Heroes);
  // The window's kind decides as well as the building: the same palace gives Heroes for Expand and
  // PalaceBag for ExpandBag.
  EXPECT_EQ(CityWindowExpand::KindOf(CitySlot::Palace, CityWindowKind::ExpandBag), PalaceBag);
  EXPECT_EQ(CityWindowExpand::KindOf(CitySlot::Prison, CityWindowKind::Expand), Prison);
}

}  // namespace
