/*
 * Opens the windows reached from the menu one at a time: production, calendar, daily tribute,
 * boosters, defence result, offer and level-up. Server replies and the clock are changed to reach
 * the edges, such as refused requests, counts beyond a list and times that run out. A window with
 * nothing to show must close itself, and the others must stay closable. Two tests on the story
 * stage check that a tutorial talk hides a window and keeps taps from it.
 */
#include "Talk/TriggerTalk.h"
#include "menu/AttendancePrivateRewardWindow.h"
#include "menu/AttendanceWindow.h"
#include "menu/BoosterWindow.h"
#include "menu/DefenceRetWindow.h"
#include "menu/LevelUpView.h"
#include "menu/ProductView.h"
#include "menu/SpecialItemWindow.h"
#include "messages/AuthMessages.h"
#include "messages/ReportMessages.h"
#include "support/DrawnRecord.h"
#include "support/MenuStage.h"
#include "support/StoryStage.h"

namespace {

using standins::Fault;

class MenuWindowsTest : public MenuStage {};

TEST_F(MenuWindowsTest, ProductionIsFetchedAndTheOtherTabsAreNot) {
  server.Edit([](standins::Account& account) {
    account.city.total_gold = 1000;
    account.city.total_food = 2000;
    // The boosts lead to the figures below. Gold gets 15 percent of 1,000, so 150 and 1,150 in
    // all, and food gets 50 percent of 2,000, so 1,000 and 3,000 in all.
    account.lord.boosters = {MakeBooster("PRODUCT_BOOST", "FOOD_CRATE", 50, 3600),
                             MakeBooster("GOLD_BOOST", "GOLD_POUCH", 15, 3600),
                             MakeBooster("AP_BOOST", "AP_POTION", 200, 3600)};
    account.lord.is_peace_mode = true;
    account.lord.peace_expires_in = 20'000;
  });
  SignIn();
  Game().config.setting.event_switch.enable_world_boss = true;
  Open<ProductView>(&scene(), ProductTab::Production, 10);
  for (const char* shown : {"1,150", "(150)", "3,000", "(1,000)", "Legion skill"})
    EXPECT_TRUE(player.SeesExactly(shown)) << shown;
  player.Screenshot("menu-production");

  player.Tap("Readiness");
  EXPECT_TRUE(player.Sees("you regain 3."));
  player.Screenshot("menu-readiness");
  player.Tap("Army");
  player.Screenshot("menu-army");
  // Three tabs have been shown, but only Production has asked for the city.
  EXPECT_EQ(server.Count("auth.city"), 1);

  server.Break("auth.city", Fault::Refuse("Busy."));
  player.Tap("Production");
  player.WaitUntilGone("Busy.");
  // After the refusal the view is still on the Army tab, and a later tap can ask again.
  EXPECT_TRUE(player.Sees("All troops"));
  server.Mend();
  player.Tap("Production");
  EXPECT_TRUE(player.Sees("Gold mine"));
}

TEST_F(MenuWindowsTest, TheActionPointBarStartsOverUntilTheLastPoint) {
  EditLord([](MsgLord& lord) {
    // The maximum is 60, so the lord starts with 58 and needs two intervals to fill up.
    lord.action_point = lord.action_point_max - 2;
    // With morale full, the countdown looked for below belongs to the action points alone.
    lord.morale = lord.morale_max;
  });
  SignIn();
  Open<ProductView>(&scene(), ProductTab::BattleState, 10);
  const std::chrono::seconds interval(Game().setting().ap_refresh_time);
  const auto counts_down = [&] { return player.SeesExactly("s"); };  // The mark of the seconds.
  EXPECT_TRUE(counts_down());
  // Five seconds past the first interval: one point has come in, and the countdown runs again for
  // the last one. The next advance passes the second interval and ends it.
  clock.Advance(interval + 5s);
  EXPECT_TRUE(player.SeesExactly("59"));
  EXPECT_TRUE(counts_down());
  clock.Advance(interval);
  EXPECT_EQ(Game().lord().action_point, 60);
  EXPECT_FALSE(counts_down());
}

TEST_F(MenuWindowsTest, TheCalendarClosesWhenItsRewardCannotBeAskedFor) {
  SignIn();
  Open<AttendanceWindow>(&scene(), 10);
  server.Break("auth.attendreward", Fault::Fail());
  player.Tap("Receive");
  player.WaitUntil("it has closed", [&] { return open_windows() == 0; });
  // The reward was not given, so the flag stays and it can be asked for later.
  EXPECT_TRUE(Game().lord().has_attend_reward);
}

TEST_F(MenuWindowsTest, WindowsWithNothingToShowCloseThemselves) {
  SignIn();
  // The first two windows fail through their requests. The other two find nothing due in this
  // account.
  server.Break("auth.city", Fault::Refuse("Busy."));
  server.Break("auth.attendinfo", Fault::Refuse("Busy."));
  Open<ProductView>(&scene(), ProductTab::Production, 10);
  Open<AttendanceWindow>(&scene(), 10);
  Open<DefenceRetWindow>(&scene(), 10);
  Open<AttendancePrivateRewardWindow>(&scene(), 10);
  player.WaitUntil("all have closed", [&] { return open_windows() == 0; });
  // Each window that opened must have given back its place in the count, even when it closed
  // itself.
  EXPECT_EQ(Game().GetIsOpenCnt(), 0);
}

TEST_F(MenuWindowsTest, TheCalendarsLastDayIsStampedInView) {
  // With 27 days attended, the reward received below is that of day 28.
  EditGreetings([](auto& greetings) { greetings.attended_days = 27; });
  SignIn();
  Open<AttendanceWindow>(&scene(), 10);
  EXPECT_FALSE(player.Sees("Today"));
  player.Tap("Receive");
  // The place is remembered now and used for the tap once the message has gone.
  const auto today = player.Find("Today");
  ASSERT_TRUE(today);
  player.WaitFor("Sent to your gift box.");
  player.WaitUntilGone("Sent to your gift box.");
  player.Settle();
  player.TapAt(today->bounds.Center());
  EXPECT_TRUE(player.Sees("You received this on day 28."));
  player.PressBack();
  EXPECT_FALSE(player.Sees("You received this"));
  // Back has closed the note only, and the calendar is still open.
  EXPECT_EQ(open_windows(), 1);
}

TEST_F(MenuWindowsTest, AttendanceBeyondItsListStaysClosable) {
  EditGreetings([](auto& greetings) { greetings.tribute_day = 1; });
  server.EditReply<MsgAuthLogin2Response>(
      [](auto& reply) { reply.personal_attend.attended_count = 99; });
  // The reply after the claim is out of range too and brings no rewards, so the calendar must bear
  // both before and after the tap.
  server.EditReply<MsgAuthAttendrewardResponse>([](auto& reply) {
    reply.rewards.clear();
    reply.attended_count = 99;
  });
  SignIn();
  Open<AttendanceWindow>(&scene(), 10);
  player.Tap("Receive");
  player.WaitFor("Time left");
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);

  // The tribute window reads the count of 99 given at login and must still reach its OK button.
  Open<AttendancePrivateRewardWindow>(&scene(), 10);
  player.WaitFor("Today's tribute");
  player.WaitUntilGone("Today's tribute");
  player.Settle();
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(MenuWindowsTest, ListsFourBoostersButEveryFever) {
  EditLord([](MsgLord& lord) {
    const char* items[] = {"GOLD_POUCH", "FOOD_CRATE", "AP_POTION", "MORALE_HORN", "EXP_TOME"};
    for (int i = 0; i < 5; ++i)
      lord.boosters.push_back(MakeBooster("GOLD_BOOST", items[i], 10 + i, i == 1 ? 60 : 5400));
    for (int i = 1; i <= 6; ++i) lord.alert.fevers.push_back(MakeFever(i));
  });
  SignIn();
  Open<BoosterWindow>(&scene(), BoosterWindow::TYPE::Boosters, 10);
  EXPECT_FALSE(player.Sees("Expired"));
  {
    // A row's bar stands at x 510 and its time's point at 380. The bar lays the time out from
    // there across the 240 of its back: its glyphs, 14 apart, centred on 120 to the right.
    const std::vector<support::DrawnNode> bars = support::DrawnFrames("Window_Common:55:1");
    ASSERT_FALSE(bars.empty());
    const support::DrawnNode& bar = bars.front();
    const float top = std::stof(bar.at("top"));
    const float bottom = top + std::stof(bar.at("height"));
    // Starts beyond any real position, so the first glyph on the row replaces it.
    float left = 1e9f;
    int glyphs = 0;
    for (const support::DrawnNode& node :
         support::DrawnFrames("Menu_Common:23:", {.match = support::SourceMatch::Prefix})) {
      const float y = std::stof(node.at("y"));
      // Every row draws its time with the same pictures, so the bar's height picks out the glyphs
      // of this row.
      if (y >= top && y <= bottom) {
        left = std::min(left, std::stof(node.at("left")));
        ++glyphs;
      }
    }
    // The text's point lies 130 left of the bar's x, its centre 120 to the right of that point,
    // and half its width is 7 for each glyph. With 8 glyphs the left edge is x - 130 + 120 - 56,
    // so x - 66.
    EXPECT_EQ(left, std::stof(bar.at("x")) - (510 - 380) + 120 - 7 * glyphs);
  }
  // Past the 60 seconds of one booster and far from the end of the rest, so exactly one row is
  // expired.
  clock.Advance(2min);
  EXPECT_EQ(player.FindAll("Expired").size(), 1u);
  player.Screenshot("menu-boosters");
  player.Drag({360, 800}, {360, 300});
  // The fifth booster has 10 + 4 percent. It must be missing even after scrolling, while the sixth
  // fever below can be scrolled to.
  EXPECT_FALSE(player.Sees("Boost of 14%"));
  player.Tap("OK");

  Open<BoosterWindow>(&scene(), BoosterWindow::TYPE::Fevers, 10);
  player.Drag({360, 800}, {360, 300});
  EXPECT_TRUE(player.Sees("Festival 6"));
  player.Screenshot("menu-fevers");
}

TEST_F(MenuWindowsTest, ADefenceThatHeldShowsTheWin) {
  // The window has something to tell only if an attack is new. Without this flag it closes itself,
  // as checked further up.
  EditLord([](MsgLord& lord) { lord.alert.has_new_attack = true; });
  server.EditReply<MsgReportLastdefenseResponse>(
      [](auto& reply) { reply.type_party_winner = "DEFENSE"; });
  SignIn();
  Open<DefenceRetWindow>(&scene(), 10);
  EXPECT_TRUE(player.Sees("Your defenders held the walls!"));
  EXPECT_TRUE(player.Sees("Common/bg_win.png"));
}

TEST_F(MenuWindowsTest, AnyOtherWinnerIsALostDefence) {
  EditLord([](MsgLord& lord) { lord.alert.has_new_attack = true; });
  server.EditReply<MsgReportLastdefenseResponse>([](auto& reply) { reply.type_party_winner = ""; });
  SignIn();
  Open<DefenceRetWindow>(&scene(), 10);
  EXPECT_TRUE(player.Sees("plundered"));
  EXPECT_TRUE(player.Sees("Common/bg_lose.png"));
}

TEST_F(MenuWindowsTest, TheOfferIsTheFirstCashPackageOnceADay) {
  EditGreetings([](auto& greetings) { greetings.special_offer = true; });
  SignIn();
  MsgPackItem cash;
  cash.name = "King's Ransom";
  // No picture belongs to this type, so the offer falls back to the NotFound image.
  cash.type = "WITHOUT_PICTURE";
  Game().config.cash_banners = {cash};
  ASSERT_TRUE(SpecialItemWindow::IsDue());

  Open<SpecialItemWindow>(&scene(), false, 10);
  EXPECT_TRUE(player.Sees("King's Ransom"));
  EXPECT_TRUE(player.Sees("Common/NotFound.png"));
  // Showing the offer is what uses up the day, and a full day of 86,400 seconds later it is due
  // again.
  EXPECT_FALSE(SpecialItemWindow::IsDue());
  clock.Set(clock.Now() + 86400);
  EXPECT_TRUE(SpecialItemWindow::IsDue());
}

TEST_F(MenuWindowsTest, ALevelUpIgnoresTouchesUntilItsNumberHasLanded) {
  SignIn();
  Game().lord().level = 120;
  // The scene owns the view, and the pointer is only borrowed for polling.
  LevelUpView* view = scene().AddChild(engine::MakeRef<LevelUpView>());
  bool ended = false;
  Poll([&] { return ended = view->ProcLogic(); });
  // This touch comes while the number is still on its way and must be neither obeyed nor
  // remembered. After a second the same spot ends the view.
  player.TouchDown({360, 900});
  player.TouchUp({360, 900});
  player.Wait(1s);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(player.Sees("production 60.0% higher"));
  player.Screenshot("menu-level-up");
  player.TapAt({360, 900});
  EXPECT_TRUE(ended);
}

class MenuTutorialTest : public support::StoryStage {};

TEST_F(MenuTutorialTest, TheTributeMakesWayForEveryTalk) {
  server.Edit(
      [](standins::Account& account) { account.State<standins::Greetings>().tribute_day = 1; });
  Begin({.talks = "hello,Left,,Tutorial/steward.png,,Steward,,,,A word with you"});
  // One round: a talk begins, the tribute is out of sight while it lasts, and tapping the talk
  // away brings the tribute back.
  const auto talk = [&] {
    episode().talk().AddTalk("hello", [] {});
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("Daily Tribute"));
    player.Tap("A word with you");
    player.WaitFor("Daily Tribute");
  };
  Open<AttendancePrivateRewardWindow>(&scene(), 10);
  talk();
  player.WaitFor("Today's tribute");  // The stamp has waited.
  // The second talk comes after the stamp, so the window is interrupted in both of its states.
  player.Wait(4s);
  talk();
}

TEST_F(MenuTutorialTest, TapsOnATalkDoNotReachTheOfferHiddenBehindIt) {
  server.Edit([](standins::Account& account) {
    account.State<standins::Greetings>().special_offer = true;
  });
  Begin({.talks = "hello,Left,,Tutorial/steward.png,,Steward,,,,A word with you"});
  OpenAndKeep<SpecialItemWindow>(&scene(), false, 10);
  // Both points are worked out before the loop, while the button is in view. One lies on the
  // hidden button and the other away from it.
  for (const engine::Vec2 at : {player.Find("Buy now")->bounds.Center(), engine::Vec2(360, 1200)}) {
    episode().talk().AddTalk("hello", [] {});
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("Buy now"));
    player.TapAt(at);
    player.WaitFor("Buy now");
    // The tap ended the talk and did nothing to the offer, which is back and still open.
    EXPECT_EQ(open_windows(), 1);
  }
}

}  // namespace
