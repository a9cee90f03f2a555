/*
 * Exercises the menu bar: how it shortens figures, follows the lord's record, opens panels, and
 * shows or hides icons by kind, lock and back mode. Most tests edit the account or the login
 * reply, sign in, show the bar and then act through the player. The order matters, because sign-in
 * carries the edits to the game and the bar takes its first state from there. The last test runs
 * on the story stage, where the tutorial's marks can be read.
 */
#include <fmt/core.h>

#include "Common/Settings/SvClientUserDataManager.h"
#include "menu/MenuNumbers.h"
#include "messages/AuthMessages.h"
#include "support/Layout.h"
#include "support/MenuStage.h"
#include "support/StoryStage.h"

namespace {

using standins::Fault;
using Step = MenuBar::Step;

class MenuBarTest : public MenuStage {};

TEST_F(MenuBarTest, ShortensAmountsByCountry) {
  // Amounts are cut, not rounded: 15,399 gives 15.3K where rounding would give 15.4K, and 999,999
  // stays 999.9K instead of turning into 1000K. A zero decimal is dropped, as in 1M. Passing true
  // asks for all the digits.
  EXPECT_EQ(ChangeNumberToMenu(999), "999");
  EXPECT_EQ(ChangeNumberToMenu(15'399), "15.3K");
  EXPECT_EQ(ChangeNumberToMenu(999'999), "999.9K");
  EXPECT_EQ(ChangeNumberToMenu(1'000'000), "1M");
  EXPECT_EQ(ChangeNumberToMenu(1'234'567), "1.2M");
  EXPECT_EQ(ChangeNumberToMenu(1'234'567, true), "1234567");

  // With this country the units are ten thousands and thousands. 15,300 is one ten thousand and
  // five thousands, and the last 300 is dropped. From 1,234,567 only the 123 ten thousands remain.
  SvClientUserDataManager::Get()->Change([](SvClientUserData& data) { data.country_code = "KR"; });
  EXPECT_EQ(ChangeNumberToMenu(9999), "9999");
  EXPECT_EQ(ChangeNumberToMenu(10'000), "1만");
  EXPECT_EQ(ChangeNumberToMenu(15'300), "1만5천");
  EXPECT_EQ(ChangeNumberToMenu(1'234'567), "123만");
}

TEST_F(MenuBarTest, AGaugeShareStaysBetweenEmptyAndFull) {
  // A server's figures can be anything; the share is cast to whole percents, so it must stay
  // inside the gauge.
  const struct {
    // Times 100, the largest part here is 200,000,000,000, which does not fit in 32 bits. A zero
    // or negative total must give an empty gauge instead of a division.
    int64_t part, total;
    float percent;
  } cases[] = {
      {35, 100, 35},           {1, 3, 100.0f / 3},     {0, 0, 0}, {5, -1, 0}, {150, 100, 100},
      {-2'000'000'000, 84, 0}, {2'000'000'000, 1, 100}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(PercentOf(c.part, c.total), c.percent) << c.part << "/" << c.total;
  }
}

TEST_F(MenuBarTest, FollowsTheLord) {
  SignIn();
  MenuBar& bar = ShowBar();
  LordModel& lord = Game().lord();

  lord.gold_max = 50'000;
  // 49,990 and 50 would make 50,040, so the gain is cut to the maximum of 50,000.
  bar.SetGold(49'990);
  bar.AddGold(50);
  EXPECT_EQ(lord.gold, 50'000);
  // Setting is not capped, and a stock already above its maximum is neither raised nor trimmed by
  // a gain.
  bar.SetGold(61'500);
  bar.AddGold(50);
  EXPECT_EQ(lord.gold, 61'500);

  // A copy is edited and handed over whole, so the bar has to pick up the changes from the lord's
  // model without being told of each.
  MsgLord record = lord;
  record.name = "Isolde";
  // Two above the maximum, which the bar writes as the surplus "+2".
  record.morale = record.morale_max + 2;
  record.level = 37;
  record.fame = 1;
  record.alert.has_new_report = record.alert.has_new_deposit = record.alert.has_new_notice = true;
  Game().ChangeLordModel(record);
  player.Settle();
  for (const char* shown : {"61.5K", "Isolde", "+2", "Menu_Common:19:4", "Menu_Common:27:3",
                            "Menu_Common:20:3", "Menu_Common:20:7"}) {
    EXPECT_TRUE(player.SeesExactly(shown)) << shown;
  }

  // The bar owns a touch that began on it until the finger lifts, even far below. Such a release
  // leaves it free, with no panel opened.
  player.TouchDown({100, 60});
  EXPECT_EQ(polled_, MenuBar::kOwnsInput);
  player.TouchMove({360, 600});
  player.TouchUp({360, 600});
  EXPECT_EQ(polled_, MenuBar::kFree);
}

// The gold and food figures are written in their wells, over the gauges of the stocks: a gauge
// whose end stood in a figure's letters would cut it in two.
TEST_F(MenuBarTest, TheStocksFiguresStandClearOfTheirGauges) {
  SignIn();
  const support::LayoutWatch watch;
  MenuBar& bar = ShowBar();
  LordModel& lord = Game().lord();
  lord.gold_max = lord.food_max = 100'000;
  // Against a maximum of 100,000 gold fills 8, 45, 70 and 100 percent and then overflows at 240.
  // Food gets half, so its gauge ends at other places: 4, 22.5, 35 and 50 percent, then 120.
  for (const int amount : {8'000, 45'000, 70'000, 100'000, 240'000}) {
    bar.SetGold(amount);
    bar.SetFood(amount / 2);
    player.Settle();
    std::vector<support::LaidOutPicture> gauges = watch.Pictures();
    std::erase_if(gauges, [](const auto& each) { return each.role != "gauge"; });
    for (const std::string& figure : {ChangeNumberToMenu(amount), ChangeNumberToMenu(amount / 2)}) {
      const std::vector<support::LaidOutText> texts = watch.Texts();
      const auto text = std::ranges::find(texts, fmt::format("text \"{}\"", figure),
                                          [](const auto& each) { return each.seen.name; });
      // The text is dereferenced next, so a missing figure must stop the test here.
      ASSERT_NE(text, texts.end()) << figure;
      const engine::Rect& letters = text->seen.rect;
      for (const auto& gauge : gauges) {
        const engine::Rect common = gauge.seen.rect.Intersection(letters);
        // The letters' box may overlap a gauge by 15 percent of its height and one point more: for
        // letters 20 points high, up to 4 points.
        EXPECT_FALSE(common.width > 0 && common.height > letters.height * 0.15f + 1)
            << figure << " of " << amount << " lies on a gauge over " << common.height << " of its "
            << letters.height << " points";
      }
    }
  }
}

TEST_F(MenuBarTest, ATapBetweenTwoControlsOpensOnlyTheFirst) {
  SignIn();
  MenuBar& bar = ShowBar();
  player.TapAt({305, 60});
  EXPECT_TRUE(player.Sees("Gold mine"));
  // One press must be enough to reach Idle. A second control opened by the same tap would still
  // hold the bar.
  player.PressBack();
  EXPECT_EQ(bar.GetMainStep(), Step::Idle);

  player.Tap("Chat");
  EXPECT_EQ(bar.GetMainStep(), Step::Chat);
  EXPECT_EQ(polled_, MenuBar::kBusy);
  player.PressBack();
  // Closing takes some frames, so the bar is not free directly after the press.
  player.WaitUntil("the panel has closed", [&] { return polled_ == MenuBar::kFree; });
}

TEST_F(MenuBarTest, SurvivesALordWithoutMaximumsOrLockFlags) {
  EditLord([](MsgLord& lord) {
    // Gauges divide by these maximums, so the bar must cope with zero in all of them.
    lord.fame_max = lord.gold_max = lord.food_max = lord.supply_max = lord.magic_stone_max = 0;
    lord.buttons.clear();
  });
  server.EditReply<MsgAuthLogin2Response>([](auto& reply) { reply.heroes.clear(); });
  SignIn();
  MenuBar& bar = ShowBar();
  // No party stands at this place, and below no lock flag exists for the icon. Both calls must
  // simply do nothing harmful.
  bar.CreateCampGauge("nowhere");
  bar.UnLock(3);
  EXPECT_FALSE(player.Sees("Quests"));

  player.TapAt({100, 110});
  EXPECT_TRUE(player.Sees("All troops"));
}

TEST_F(MenuBarTest, LockedIconsWaitForTheTutorial) {
  EditLord([](MsgLord& lord) {
    // Sign-in delivers the flags, so they are locked before it.
    for (MsgButton& button : lord.buttons) button.is_locked = true;
  });
  SignIn();
  MenuBar& bar = ShowBar();
  player.Screenshot("menu-bar-locked");
  player.Tap("Storage");
  EXPECT_FALSE(player.Sees("Nothing selected"));
  // The legion opens in spite of its lock, unlike the storage just tapped.
  player.Tap("Legion");
  player.WaitFor("My Legion");
  player.PressBack();
  player.WaitUntilGone("My Legion");
  EXPECT_FALSE(player.Sees("Quests"));

  // Unlocking works on the bar already shown: the storage opens now and the quests appear, without
  // a rebuild by the test.
  for (const int icon : {4, 2, 7, 8}) bar.UnLock(icon);
  player.Tap("Storage");
  player.WaitFor("Nothing selected");
  EXPECT_TRUE(player.Sees("Quests"));
  EXPECT_FALSE(player.Sees("Back"));
}

TEST_F(MenuBarTest, BackModeOutlastsARebuild) {
  SignIn();
  MenuBar& bar = ShowBar();
  bar.SetBackButton(true);
  // These two calls refresh icons that back mode hides. None of them may come back until the mode
  // is switched off.
  bar.UpdateBtnQuest(true);
  bar.CreateRaidAndBackBtn();
  for (const char* hidden : {"Quests", "Menu", "New World", "Battlefield"})
    EXPECT_FALSE(player.SeesExactly(hidden)) << hidden;

  int clicks = 0;
  // The click is asked for only in a frame where the touch was reported, and each one taken adds
  // one to the count.
  EveryFrame([&] { clicks += bar.TouchBackButton(0) && bar.ProcBackButton(); });
  player.Tap("Back");
  // While a window holds the key, a tap on the back icon must not count, so the total stays at 1
  // after two taps.
  Game().OpenWindowKey();
  player.Tap("Back");
  Game().CloseWindowKey();
  EXPECT_EQ(clicks, 1);

  bar.SetBackButton(false);
  EXPECT_TRUE(player.Sees("Quests"));
  EXPECT_TRUE(player.Sees("Battlefield"));
  phone.Quit();  // While `clicks` exists.
}

// The back key, and then a tap on an icon before the scene has polled the back icon again.
TEST_F(MenuBarTest, TheBackIconsClickOutlastsAPressOfAnotherIcon) {
  SignIn();
  MenuBar& bar = ShowBar(MenuBarKind::WorldMap);
  bar.SetBackButton(true);
  bar.ForceTrouchBackBtn();
  player.Tap("Heroes");
  // The click must still be waiting here, though another icon was pressed in between.
  EXPECT_TRUE(bar.ProcBackButton());
}

TEST_F(MenuBarTest, EachKindHasItsIcons) {
  const struct {
    MenuBarKind kind;
    const char* name;
    bool battlefield, back, raid_badge;
  } cases[] = {{MenuBarKind::WorldMap, "world", true, false, true},
               {MenuBarKind::Dungeon, "dungeon", false, true, true},
               {MenuBarKind::Conquest, "conquest", false, true, false},
               {MenuBarKind::NewWorld, "new-world", false, false, false}};
  SignIn();
  // The flag is the same for all four kinds, so whether the raid badge shows depends on the kind
  // alone.
  Game().lord().alert.has_raid = true;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A local bar: it is destroyed at the end of each round, before the next kind is built. After
    // the loop no bar may be left in the game's views.
    MenuBar bar(&scene(), each.kind, 5, 4, 40);
    bar.CreateRaidAndBackBtn();
    // The press is forced on every kind, but only a kind that has a back icon may report it as a
    // click.
    bar.ForceTrouchBackBtn();
    EXPECT_EQ(bar.ProcBackButton(), each.back);
    player.Settle();
    EXPECT_TRUE(player.SeesExactly("City"));
    EXPECT_EQ(player.Sees("Battlefield"), each.battlefield);
    EXPECT_EQ(player.Sees("Raid"), each.raid_badge);
    player.Screenshot(std::string("menu-bar-") + each.name);
  }
  EXPECT_EQ(Game().views.menu_bar, nullptr);
  EXPECT_EQ(server.Count("auth.alert"), 0);
}

TEST_F(MenuBarTest, BadgesTakeTurnsOnTheBattlefieldIcon) {
  SignIn();
  MsgAlert& alert = Game().lord().alert;
  // All three badges are due at once, which is what makes them take turns.
  alert.has_raid = alert.has_world_boss = alert.is_ctf_setup_phase = true;
  Game().config.setting.event_switch.enable_ctf_content = true;
  ShowBar(MenuBarKind::WorldMap).CreateRaidAndBackBtn();

  const auto shown = [&](int badge) {
    const auto seen = player.Find("Menu_Language:11:" + std::to_string(badge));
    // A badge that is turning away can still be in the scene with next to no width, so being found
    // is not enough.
    return seen && seen->bounds.width > 1;
  };
  player.Wait(750ms);  // The middle of the first turn.
  // A turn lasts 1.5 seconds, and starting in mid-turn keeps the checks at 0.75, 2.25, 3.75 and
  // 5.25 seconds, away from the changes. The fourth check sees the cycle begin again.
  for (const int turn : {1, 0, 2, 1}) {
    for (const int badge : {0, 1, 2}) EXPECT_EQ(shown(badge), badge == turn) << turn;
    player.Wait(1500ms);
  }
}

TEST_F(MenuBarTest, TheCampGaugeFollowsItsParty) {
  SignIn();
  std::string id;
  server.Edit([&](standins::Account& account) { id = account.HeroNamed("Aldric").id; });
  HeroModel& hero = *Game().GetHero(id);
  hero.unit_count = 120;
  hero.unit_max = 300;
  MsgParty& party = Game().realm.parties.emplace_back();
  party.area_name = "ford";
  // The party has a single hero, so the gauge shows exactly his 120 of 300 units.
  party.hero_ids = {hero.id};
  MenuBar& bar = ShowBar(MenuBarKind::WorldMap);
  bar.CreateCampGauge("ford");
  EXPECT_TRUE(player.SeesExactly("120/300"));

  hero.unit_count = 250;
  // Reads the hero's count afresh, and the camp chosen earlier still applies.
  bar.CreateUnitGauge();
  EXPECT_TRUE(player.SeesExactly("250/300"));
  player.Screenshot("menu-bar-camp");
  bar.DeleteGauge();
  // Deleting the gauge also forgets the camp, so this call has nothing to draw.
  bar.CreateUnitGauge();
  EXPECT_FALSE(player.Sees("/300"));
}

TEST_F(MenuBarTest, ShieldAndSaleRunOut) {
  EditLord([](MsgLord& lord) {
    lord.is_peace_mode = true;
    lord.peace_expires_in = 3600;
  });
  // The sale lasts 10 minutes and the shield 60. After 11 minutes only the sale is over, and after
  // 50 more, 61 in all, the shield is too.
  EditGreetings([](auto& greetings) { greetings.rune_sale_seconds = 600; });
  SignIn();
  ShowBar();
  player.WaitFor("Event_icon/ribbon.png");
  player.TapAt({560, 160});
  player.WaitFor("Shop");
  player.PressBack();

  clock.Advance(11min);
  EXPECT_FALSE(player.Sees("Event_icon/ribbon.png"));
  EXPECT_TRUE(player.Sees("Peace shield"));
  clock.Advance(50min);
  EXPECT_FALSE(player.Sees("Peace shield"));
  // The flag in the lord's model is cleared when the time runs out, not just the icon.
  EXPECT_FALSE(Game().lord().is_peace_mode);
}

TEST_F(MenuBarTest, TheVipGiftStaysUntilTheServerGivesIt) {
  EditLord([](MsgLord& lord) { lord.alert.has_vip_reward = true; });
  SignIn();
  MenuBar& bar = ShowBar();
  // A refused claim must leave both the icon and the flag, so that the gift can be asked for
  // again.
  server.Break("auth.viprewardclaim", Fault::Refuse("Not now."));
  player.Tap("VIP gift is ready");
  EXPECT_FALSE(player.Sees("sent to the mailbox"));
  EXPECT_TRUE(Game().lord().alert.has_vip_reward);
  player.WaitUntilGone("Not now.");

  server.Mend();
  player.Tap("VIP gift is ready");
  EXPECT_TRUE(player.Sees("sent to the mailbox"));
  EXPECT_FALSE(player.Sees("VIP gift is ready"));
  player.WaitUntil("the bar is idle", [&] { return bar.IsIdle(); });
}

TEST_F(MenuBarTest, ATargetTakesThePlaceOfTheAlert) {
  SignIn();
  // Set before the bar exists, because the bar takes up the target when it is built and resets it
  // to kNone.
  Game().SetGameTargetData(game_target::kRevenge, 0, 0);
  MenuBar& bar = ShowBar();
  player.WaitFor("Reports are kept for seven days.");
  player.PressBack();
  player.WaitUntil("the mailbox closes", [&] { return bar.IsIdle(); });
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  EXPECT_EQ(server.Count("auth.alert"), 0);

  // One level short of the limit, so the tap brings an explanation and the bar stays idle.
  Game().lord().level = Game().setting().worldmap_level_limit - 1;
  player.Tap("New World");
  EXPECT_TRUE(player.Sees("opens at level 15"));
  EXPECT_EQ(bar.GetMainStep(), Step::Idle);

  for (const auto target : {game_target::kRaid, game_target::kPvp}) {
    Game().SetGameTargetData(target, 0, 0);
    // The temporary bar is asked for its step straight after construction, with no frame in
    // between, and is gone at the end of the statement.
    EXPECT_EQ(MenuBar(&scene(), MenuBarKind::City, 5, 2, 40).GetMainStep(), Step::BattleField);
    EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  }
}

// Runs on the story stage because the tutorial's objects are needed to see which control was
// touched.
class MenuBarTutorialTest : public support::StoryStage {};

TEST_F(MenuBarTutorialTest, EachControlIsKnownToTheTutorialByItsId) {
  server.Edit([](standins::Account& account) {
    for (MsgButton& button : account.lord.buttons) button.is_locked = false;
  });
  Begin({});
  const auto bar = std::make_shared<MenuBar>(&scene(), MenuBarKind::City, 5, 2, 40);
  bar->UpdateBtnQuest(true);
  // The callback holds the bar weakly, so polling it does not prolong its life.
  EveryFrame([weak = std::weak_ptr(bar)] {
    if (const auto alive = weak.lock()) alive->ProcLogic();
  });
  player.Settle();

  const std::pair<const char*, int> controls[] = {
      {"Heroes", 25000}, {"Menu", 25001},          {"Legion", 25002}, {"Battlefield", 25010},
      {"Mail", 25020},   {"Shop", 25037},          {"Quests", 25060}, {"Mastery", 71000},
      {"Gold", 31010},   {"Action points", 31010}, {"Troops", 31010}};
  for (const auto& [control, id] : controls) {
    SCOPED_TRACE(control);
    // Three controls share the id 31010, so the mark left by one tap must be cleared before the
    // next row begins.
    EXPECT_FALSE(objects().IsDirty(id));
    player.Tap(control);
    EXPECT_TRUE(objects().IsDirty(id));
    // Not every control leaves a panel open, and pressing back is needed only where one did. A bar
    // that is not idle would spoil the rows that follow, so the next check stops the test.
    if (bar->GetMainStep() != Step::Idle) player.PressBack();
    ASSERT_EQ(bar->GetMainStep(), Step::Idle);
  }
}

}  // namespace
