// The main menu bar in the city: what greets the lord, and everything that the bar opens.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/AuthMessages.h"
#include "standins/server/services/Greetings.h"
#include "support/Journey.h"
#include "support/MenuStage.h"

namespace {

using standins::Account;
using standins::Greetings;

// Prepares an account on the server, signs in, and checks which windows come up unasked and what
// each control opens. OfferEverything and the tests' own edits run before EnterCity, because the
// sign-in and the city's first alert request bring that state to the game. The tests then tap by
// caption, and IsBarIdle tells them that no window was left open. A return to the city counts as a
// new visit and asks for the alert again.
class MenuJourney : public support::Journey {
 protected:
  // Everything that the bar and the sub menu can show, but nothing that pops up.
  void OfferEverything() {
    server.Edit([](Account& account) {
      MsgLord& lord = account.lord;
      lord.is_peace_mode = true;
      lord.peace_expires_in = 20'000;
      // The 50 comes back as "Boost of 50%" behind the Boosters button, as the fever's 1 does in
      // "Festival 1".
      lord.boosters = {MakeBooster("GOLD_BOOST", "GOLD_POUCH", 50, 3600)};
      lord.alert.fevers = {MakeFever(1)};
      lord.alert.has_vip_reward = lord.alert.has_raid = lord.alert.has_new_report = true;
      // With a limit of 0 no lord's level is too low for the lab.
      account.setting.elixir_lab_level_limit = 0;
      // Without banners no notice can cover the bar on arrival; the sub menu's test adds one
      // later, in the game's own configuration.
      account.setting.url_setting.notice_banners.clear();
      account.State<Greetings>().chaos_cube_on_sale = true;
      account.State<Greetings>().rune_sale_seconds = 90'000;
    });
    // The vault's flag belongs to the sign-in reply and not to the account, hence a second edit.
    server.EditReply<MsgAuthLogin2Response>([](auto& reply) { reply.is_vault_available = true; });
  }

  // False as well while there is no menu bar, so it can be polled during a change of scene. The
  // cast is unchecked and relies on menu_bar holding a MenuBar.
  bool IsBarIdle() {
    const auto* bar = static_cast<const MenuBar*>(Game().views.menu_bar);
    return bar && bar->IsIdle() && !Game().GetIsOpenWindow();
  }
};

TEST_F(MenuJourney, TheDefenceReportAndTheOfferGreetTheLordOnce) {
  // Both pieces of news are due at once, which fixes their order: the report first, the offer
  // after its OK.
  server.Edit([](Account& account) {
    account.lord.alert.has_new_attack = true;
    account.State<Greetings>().special_offer = true;
  });
  EnterCity();
  player.WaitFor("Your city was plundered.");  // As the mail's letter of the raid tells it.
  player.Settle();
  EXPECT_EQ(server.Count("auth.alert"), 1);
  EXPECT_TRUE(player.Sees("Lv.27 Mordrek"));
  EXPECT_TRUE(player.Sees("2h ago"));
  player.Screenshot("menu-defence-report");
  player.Tap("OK");
  player.WaitFor("Founder's Chest");
  player.Screenshot("menu-offer");
  player.Tap("Buy now");
  player.WaitFor("Traveller's Pack");
  player.PressBack();

  // Going to the world map and back makes the second visit, on which neither window may return.
  player.Tap("World");
  player.WaitUntil("the lands", [&] { return server.Count("land.index") == 1; });
  player.Settle();
  player.PressBack();
  player.WaitUntil("the next visit", [&] { return server.Count("auth.alert") == 2; });
  // A window that should stay away has no caption to wait for, so it is given three seconds to
  // appear.
  player.Wait(3s);
  EXPECT_TRUE(IsBarIdle());
}

TEST_F(MenuJourney, AnEventSceneComesFirstAndADefenceReportPutsOffTheTribute) {
  std::string hero_id;
  server.Edit([&](Account& account) {
    account.lord.alert.has_new_attack = true;
    // The tribute is due too, so the idle bar at the end shows that the report held it back.
    account.State<Greetings>().tribute_day = 2;
    hero_id = account.HeroNamed("Aldric").id;
  });
  // The lambda copies hero_id here, so the edit above must already have filled it.
  server.EditReply<MsgAuthAlertResponse>([hero_id](auto& reply) {
    reply.scene.scene_name = "A Stranger Calls";
    reply.scene.main_hero_id = hero_id;
  });
  EnterCity();
  player.WaitFor("A Stranger Calls");
  // Taps the scene onward until the report shows, however many lines it has; the limit of 20 ends
  // the loop if it never does.
  for (int taps = 0; taps < 20 && !player.Sees("Defence Report"); ++taps) player.TapAt({360, 640});
  player.Tap("OK");
  EXPECT_TRUE(IsBarIdle());
}

TEST_F(MenuJourney, AttendanceIsStampedAndRewarded) {
  // The tribute is then the only news behind the menu's mark.
  server.Edit([](Account& account) {
    account.State<Greetings>().tribute_day = 4;
    account.lord.alert.has_recommended_reward = false;
  });
  EnterCity();
  player.WaitFor("Today's tribute");
  player.WaitUntilGone("Today's tribute");
  player.Settle();
  // One stamp for each day of tribute_day, which was set to 4.
  EXPECT_EQ(player.FindAll("Stamp").size(), 4u);
  player.Screenshot("menu-tribute");
  player.Tap("OK");

  // Counted with the sub menu closed, as at the end, so marks that have nothing to do with the
  // calendar cancel out and exactly one must go.
  const size_t badges = player.FindAll("New").size();
  player.Tap("Menu");
  player.Tap("Calendar");
  // Ten days are stamped, and today's own place is the eleventh, as its note says below.
  EXPECT_EQ(player.FindAll("Stamp").size(), 10u);
  player.Screenshot("menu-calendar");
  player.Tap("Today");
  EXPECT_TRUE(player.Sees("Yours on day 11"));
  player.Screenshot("menu-calendar-day");
  player.TapAt({360, 100});

  player.Tap("Receive");
  player.WaitFor("Sent to your gift box.");
  player.Settle();
  player.Screenshot("menu-calendar-reward");
  player.WaitFor("Time left");
  // An exact match, so that a longer text containing the word does not count.
  EXPECT_FALSE(player.SeesExactly("Receive"));
  player.Screenshot("menu-calendar-received");
  // The first press closes the calendar, the second the sub menu under it.
  player.PressBack();
  player.PressBack();
  EXPECT_EQ(player.FindAll("New").size(), badges - 1);
  EXPECT_TRUE(IsBarIdle());
}

TEST_F(MenuJourney, EverythingOnTheBarOpensAndLeavesTheGamePlayable) {
  OfferEverything();
  phone.SetScreenSize({720, 1080});
  EnterCity();
  player.Wait(1s);
  player.Screenshot("menu-bar-1080");

  // Each control is paired with a text that proves its window opened. Quests and Heroes are known
  // only by their Close button.
  const struct {
    const char* control;
    const char* opens;  // A text of the window.
  } doors[] = {{"Shop", "Tavern Recruits"},
               {"Legion", "Iron Oath"},
               {"Mail", "Reports are kept for seven days."},
               {"Storage", "Nothing selected"},
               {"Battlefield", "Lv.30 Devan Warband"},
               {"Mastery", "Hero Mastery"},
               {"Vault", "Legion Vault"},
               {"Boosters", "Boost of 50%"},
               {"Fever", "Festival 1"},
               {"Gold", "Gold mine"},
               {"Action points", "Peace shield"},
               {"Troops", "All troops"},
               {"Recover", "Potion"},
               {"Quests", "Close"},
               {"Heroes", "Close"}};
  for (const auto& [control, opens] : doors) {
    SCOPED_TRACE(control);
    player.Tap(control);
    EXPECT_TRUE(player.Sees(opens));
    player.PressBack();
    // Stops the test at the first window that stays open, since it would spoil the taps on the
    // controls after it; the trace names the control.
    ASSERT_TRUE(IsBarIdle());
  }

  // Kept out of the table because it changes the scene: the way back ends with a second alert
  // request, and the bar needs time to come to rest.
  player.Tap("New World");
  player.WaitFor("My castle");
  EXPECT_EQ(server.Count("worldmap.index"), 1);
  player.PressBack();
  player.WaitUntil("the way back", [&] { return server.Count("auth.alert") == 2 && IsBarIdle(); });
}

TEST_F(MenuJourney, EverythingInTheSubMenuOpensAndComesBack) {
  OfferEverything();
  server.Edit([](Account& account) { account.setting.event_switch.enable_apple_tree = true; });
  phone.SetScreenSize({720, 1440});
  EnterCity();
  // Set after the sign-in, since OfferEverything emptied the server's list. Only the id is filled
  // in, and it is looked for in the calls to Java below.
  Game().config.setting.url_setting.notice_banners.resize(1);
  Game().config.setting.url_setting.notice_banners[0].banner_id = "harvest";
  player.Wait(1s);
  player.Screenshot("menu-bar-1440");
  player.Tap("Menu");
  player.Screenshot("menu-sub-menu");

  const std::pair<const char*, const char*> windows[] = {{"Orchard", "Apple Tree"},
                                                         {"Album", "Picture Book"},
                                                         {"Friends", "Add a friend"},
                                                         {"Points", "Friend points"}};
  // The sub menu stays open behind each window, so Menu is tapped just once; the next entry waits
  // until the window has gone.
  for (const auto& [entry, opens] : windows) {
    player.Tap(entry);
    player.WaitFor(opens);
    player.PressBack();
    player.WaitUntilGone(opens);
  }
  player.Tap("Highlights");
  player.WaitFor("Arena Highlights");
  player.PressBack();
  player.WaitUntilGone("Arena Highlights");
  player.Tap("Settings");
  player.WaitFor("Notifications");
  player.PressBack();
  player.WaitUntilGone("Notifications");
  player.Tap("Slots");
  player.WaitFor("Golden Cryptex");
  player.PressBack();
  player.WaitUntilGone("Golden Cryptex");
  player.Tap("Chaos");
  player.WaitFor("Chaos Cubes");
  player.PressBack();
  player.WaitUntilGone("Chaos Cubes");
  // These pages open outside the game and leave no window to wait for, so the calls to Java are
  // the evidence. Their order and any other calls do not matter.
  for (const char* page : {"Notices", "Social", "Forum", "Help"}) player.Tap(page);
  using testing::HasSubstr;
  EXPECT_THAT(java.Calls(), testing::IsSupersetOf({HasSubstr("/social"), HasSubstr("/forum"),
                                                   HasSubstr("/help"), HasSubstr("harvest")}));
  player.Tap("Close");
  EXPECT_TRUE(IsBarIdle());
}

}  // namespace
