// The heroes: a hero's page from the roster and what is done there.
#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "support/Journey.h"

namespace {

using standins::Account;

class HeroJourney : public support::Journey {};

TEST_F(HeroJourney, AHerosPageIsActedOnFromTheRoster) {
  server.Edit([](Account& account) {
    MsgHero& aldric = account.HeroNamed("Aldric");
    MsgTrait& empty = aldric.traits.emplace_back();
    empty.slot_id = "3";
    empty.is_unlocked = true;
    MsgHero& brenna = account.HeroNamed("Brenna");
    brenna.status_hero = "INJURY";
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
  EXPECT_EQ(server.Count<MsgHeroProtectRequest>(), 1);
  EXPECT_EQ(server.Count<MsgHeroRecoverRequest>(), 1);
  player.PressBack();
}

}  // namespace
