// The heroes: a hero's page from the roster and what is done there.
#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "support/Journey.h"

namespace {

using standins::Account;
using namespace std::chrono_literals;

class HeroJourney : public support::Journey {};

TEST_F(HeroJourney, AHerosPageIsActedOnFromTheRoster) {
  server.Edit([](Account& account) {
    MsgHero& aldric = account.HeroNamed("Aldric");
    // The new trait gets only a slot and its unlocked flag. The trait request checked further down
    // has to name this same slot, "3".
    MsgTrait& empty = aldric.traits.emplace_back();
    empty.slot_id = "3";
    empty.is_unlocked = true;
    MsgHero& brenna = account.HeroNamed("Brenna");
    brenna.status_hero = "INJURY";
    // The wait must still be running when her page is opened, because the test ends it early with
    // an item and then looks for "Ready".
    brenna.recovery_remain_time = 900;
  });
  phone.SetScreenSize({720, 1080});
  EnterCity();
  player.Tap("Heroes");
  player.TapHeroCard("Aldric");
  player.WaitFor("Base Stats");
  player.Screenshot("hero-page-1080");

  player.Tap("Off");
  player.WaitFor("On");
  player.Tap("Rename");
  player.Tap("Tap to type");
  player.Type("Oakheart");
  player.PressEnter();
  player.Tap("Change");
  player.WaitFor("The hero has a new nick.");
  player.WaitUntilGone("Change");

  // The finger moves up by 800 of the screen's 1080, which scrolls the page down to the traits;
  // without it the buttons tapped next may lie out of reach.
  player.Drag({360, 1000}, {360, 200});
  player.Tap("Unlock");
  player.Tap("Use");
  player.TapBeside("Select", "Iron Skin Lv.1");
  player.Tap("OK");
  player.WaitUntilGone("New Trait");
  EXPECT_EQ(server.Last<MsgHeroTraitRequest>().slot_id, "3");
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  player.PressBack();

  player.Tap("Heroes");
  player.TapHeroCard("Brenna");
  player.Tap("Recovery");
  player.Tap("Use Item");
  player.WaitFor("The hero is well again.");
  player.WaitFor("Ready");
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  // Counted over the whole test, so a tap that sent its request twice would fail here, as would
  // one that sent nothing.
  EXPECT_EQ(server.Count<MsgHeroProtectRequest>(), 1);
  EXPECT_EQ(server.Count<MsgHeroRecoverRequest>(), 1);
  player.PressBack();
}

TEST_F(HeroJourney, AHerosRatingPageShowsWhereToFindItAndReplaysItsEvent) {
  phone.SetScreenSize({720, 1440});
  EnterCity();
  player.Tap("Heroes");
  player.TapHeroCard("Aldric");
  player.Tap("Ratings");
  player.WaitFor("What lords say");
  EXPECT_EQ(server.Last<MsgHeroWikisingleRequest>().card_id, "ALDRIC");
  // Six ways lead to him; the first four show.
  for (const char* way : {"Tavern mark", "Item/CITYGUARDS.png", "Item/TOLMERO.png",
                          "Item/THIEFGUILD.png", "The thieves' guild"}) {
    EXPECT_TRUE(player.Sees(way)) << way;
  }
  // Of the six ways two stay hidden, and this is one of them; seeing it would mean the list no
  // longer stops at four.
  EXPECT_FALSE(player.Sees("The premium draw"));
  // The card with its buttons and the ways to him each lie on a plate of their own.
  const auto plate = [&](std::string_view frame) {
    // Several pieces can share one frame name, so the first piece found is only the start and the
    // union with the others gives the whole plate. The frame has to be on screen by now, since the
    // result of Find is used at once.
    engine::Rect whole = player.Find(frame)->bounds;
    for (const auto& part : player.FindAll(frame)) whole = whole.Union(part.bounds);
    return whole;
  };
  const engine::Rect card_plate = plate("Big_Card_Page:11:0");
  const engine::Rect gain_plate = plate("Big_Card_Page:11:1");
  for (const char* on_card : {"Details", "Replay"}) {
    // Only the label's centre has to lie on the plate, so text that runs slightly over the edge
    // still passes.
    EXPECT_TRUE(card_plate.Contains(player.Find(on_card)->bounds.Center())) << on_card;
  }
  for (const char* on_gains : {"Where to find this hero", "The thieves' guild", "Tavern mark"}) {
    EXPECT_TRUE(gain_plate.Contains(player.Find(on_gains)->bounds.Center())) << on_gains;
  }
  player.Screenshot("hero-rating-gains");

  player.Tap("Replay");
  player.WaitFor("The Oath at the Gate");
  EXPECT_TRUE(player.Sees("Appearing: Aldric, Steward"));
  EXPECT_TRUE(player.Sees("500 experience for Aldric"));
  player.Screenshot("hero-event-replay");
  player.Tap("Replay");
  player.WaitFor("I swore to hold this gate", 1200);
  // Each tap moves the dialogue on, and the loop stops as soon as the box is gone. The limit of 20
  // keeps a dialogue that never closes from holding the test forever; the wait after it would then
  // fail.
  for (int taps = 0; taps < 20 && player.Sees("Dialogue box"); ++taps) player.TapAt({360, 1000});
  player.WaitFor("He will hold the gate.");
  player.Wait(4s);  // The reward takes a tap once it has come in.
  player.TapAt({360, 300});
  player.WaitUntilGone("He will hold the gate.");
  EXPECT_TRUE(player.Sees("Appearing: Aldric, Steward"));  // The window waits for another go.
  player.PressBack();
  player.WaitUntilGone("The Oath at the Gate");

  player.Tap("Tap to say what you think");
  player.Type("He held the gate.");
  player.PressEnter();
  player.Tap("Send");
  EXPECT_EQ(server.Last<MsgHeroCommentRequest>().comment, "He held the gate.");
  player.WaitFor("He held the gate.");
  player.Screenshot("hero-rating-commented");

  // Opened from the hero's page, the rating page's details lead back to it.
  player.Tap("Details");
  player.WaitUntilGone("What lords say");
  EXPECT_TRUE(player.Sees("Base Stats"));
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  player.PressBack();
}

TEST_F(HeroJourney, TheHelpOnGainingAHeroLeadsToTheTavern) {
  phone.SetScreenSize({720, 1080});
  EnterCity();
  player.Tap("Heroes");
  player.TapHeroCard("Aldric");
  player.Tap("Ratings");
  player.WaitFor("What lords say");
  player.Screenshot("hero-rating-1080");
  player.TapBeside("?", "The tavern");
  player.WaitFor("The tavern searches the land");
  player.Tap("Tavern");
  player.WaitFor("Hero Search");
  // Going to the tavern has to leave both the rating page and the hero's page under it, so the
  // check fails if either one is still seen.
  EXPECT_FALSE(player.Sees("What lords say") || player.Sees("Base Stats"));
}

}  // namespace
