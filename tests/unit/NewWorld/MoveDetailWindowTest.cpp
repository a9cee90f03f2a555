/*
 * Checks the details of a march: the price of speeding it up, the buttons each kind of march
 * offers, and what closing, confirming or arriving leaves chosen. GetFastTime is tested first as a
 * plain function on small tables. The window tests then go through Open, which builds a march, a
 * waiting bar that counts it down and the window that reads this bar. Time is moved by the test's
 * clock, and the outcome is read from the window's flags once it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "NewWorld/MoveDetailWindow.h"
#include "NewWorld/WorkWaitingBar.h"
#include "messages/WorldmapMessages.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

// Keeps the rows in the order given; the tables here all run from the shortest time to the
// longest.
std::vector<MsgTimeRuneTable> Table(std::initializer_list<std::pair<int, int>> rows) {
  std::vector<MsgTimeRuneTable> table;
  for (const auto& [time, runes] : rows) {
    MsgTimeRuneTable& row = table.emplace_back();
    row.time = time;
    row.need_rune = runes;
  }
  return table;
}

TEST(MoveDetailRunes, ThePriceFollowsTheTableAndGoesOnPastItsLastRow) {
  const auto table = Table({{60, 1}, {600, 5}, {3600, 20}});
  // Between two rows the price goes in a straight line: 330 is halfway from 60 to 600, so it costs
  // halfway from 1 to 5, which is 3. Below the first row the line starts at nothing, and 30
  // seconds come to half a rune, cut to 0. Past the last row the price grows in proportion: 7200
  // is twice 3600 and costs twice 20. No time, or less than none, is free.
  const std::pair<int, int> cases[] = {{0, 0},   {-5, 0},  {30, 0},    {60, 1},
                                       {330, 3}, {600, 5}, {3600, 20}, {7200, 40}};
  for (const auto& [seconds, runes] : cases) {
    EXPECT_EQ(GetFastTime(table, seconds), runes) << seconds << " s";
  }
  // Without a table there is no price, however long the time.
  EXPECT_EQ(GetFastTime({}, 100), 0);
}

TEST(MoveDetailRunes, AFlatOrRepeatedRowOfTheTableDividesByNothing) {
  // The same price twice, and a last row at no time.
  EXPECT_EQ(GetFastTime(Table({{60, 4}, {600, 4}}), 300), 4);
  // Going on in proportion past this row would divide by its time of 0, so the row's own price has
  // to stand.
  EXPECT_EQ(GetFastTime(Table({{0, 3}}), 50), 3);
}

class MoveDetailWindowTest : public NewWorldWindowStage {
 protected:
  void SetUp() override {
    NewWorldWindowStage::SetUp();
    // Comes after the base's SetUp, and takes the account's own lord so that the castle bears the
    // player's name.
    home_ = Object("LORD", server.account().lord.name, 64, 70);
  }
  void TearDown() override {
    // The bar was built on the scene and the art of the base class, so it goes before the base
    // takes those down. Left to the member's destructor, it would go only after TearDown.
    bar_.reset();
    NewWorldWindowStage::TearDown();
  }

  static MsgWorldMapObject Object(std::string kind, std::string name, int x, int y) {
    MsgWorldMapObject object;
    object.type_object = std::move(kind);
    object.name = std::move(name);
    object.x = x;
    object.y = y;
    object.building_level = 3;
    return object;
  }

  // Opens the details of a march of 600 seconds with `due` of them left. Each call replaces the
  // bar that the former window reads, so a test closes that window before it calls this again.
  MoveDetailWindow& Open(std::string action, const MsgWorldMapObject& from,
                         const MsgWorldMapObject& to, int due = 300) {
    MsgWorldMapActor march;
    march.action_id = std::move(action);
    march.task_id = "march-7";
    march.home = from;
    march.dest = to;
    march.due_to = due;
    march.time_total = 600;
    bar_ = std::make_unique<WorkWaitingBar>(&scene(), &scene(), art_.get(), march);
    // Repeats the march's own numbers, so that the bar and the march agree on the time left.
    bar_->Set({.total_seconds = 600, .remaining_seconds = due, .has_bar = true});
    MoveDetailWindow& window =
        OpenAndKeep<MoveDetailWindow>(&scene(), art_.get(), *bar_, home_, *map_, kZ);
    // The prices are handed over after the window is open: 5 runes at 60 seconds, 20 at 600 and 60
    // at 3600.
    window.SetRuneTbl(Table({{60, 5}, {600, 20}, {3600, 60}}));
    player.Settle();
    return window;
  }

  MsgWorldMapObject home_;
  std::unique_ptr<WorkWaitingBar> bar_;
};

TEST_F(MoveDetailWindowTest, EachKindOfMarchOffersItsOwnButtons) {
  const MsgWorldMapObject mine = Object("RES_GOLD", "", 70, 72);
  const MsgWorldMapObject raider = Object("LORD", "Morcant", 72, 66);
  struct Case {
    const char* action;
    MsgWorldMapObject from, to;
    const char* title;
    bool back_home, speed_up, ok;
  };
  // A march home has nothing to call back but can still be hurried. A raider's march on the castle
  // is not the player's to change, so it offers just OK. The title depends on who marches as well:
  // BATTLE from the own castle reads "On the march" in the next test.
  const Case cases[] = {
      {"TAKE_GOLD", home_, mine, "On the march", true, true, false},
      {"CHECK_RES", home_, mine, "Gathering", true, true, false},
      {"HOME", home_, mine, "Coming home", false, true, false},
      {"BATTLE", raider, home_, "Under attack", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    MoveDetailWindow& window = Open(c.action, c.from, c.to);
    EXPECT_TRUE(player.Sees(c.title));
    EXPECT_EQ(player.Sees("Call back"), c.back_home);
    EXPECT_EQ(player.Sees("Speed up"), c.speed_up);
    EXPECT_EQ(player.SeesExactly("OK"), c.ok);
    player.PressBack();
    player.WaitUntilGone(c.title);
    // Leaving by the back key must choose nothing, whichever buttons were offered.
    EXPECT_FALSE(window.quicken_chosen() || window.recall_chosen());
  }
}

TEST_F(MoveDetailWindowTest, AnAttackNamesItsTargetAndAHomewardMarchShowsTheCastleOnTheRight) {
  Open("BATTLE", home_, Object("LORD", "Morcant", 72, 66));
  EXPECT_TRUE(player.Sees("Your party marches on Morcant(72, 66)."));
  player.Screenshot("move-detail-attack");
  player.PressBack();
  player.WaitUntilGone("On the march");

  // A homeward march keeps the castle as its home: the place it comes back from is drawn first.
  Open("HOME", home_, Object("LORD", "Morcant", 72, 66));
  const auto lord = player.Find("Morcant");
  const auto castle = player.Find(home_.name);
  ASSERT_TRUE(lord && castle);
  EXPECT_LT(lord->bounds.x, castle->bounds.x) << "the march comes from the left, home on the right";
  // The two places stand at x 200 and 500 of the screen, their names under them.
  // The window's names, below the map's own labels at its top.
  const auto lowest = [this](std::string_view name) {
    std::vector<support::Seen> seen = player.FindAll(name);
    // y counts downwards, so the largest one is the lowest on screen. The list must not be empty,
    // as std::ranges::max needs an element; both names have been found above.
    return std::ranges::max(seen, {}, [](const support::Seen& s) { return s.bounds.y; });
  };
  EXPECT_NEAR(lowest("Morcant").bounds.Center().x, 200, 1);
  EXPECT_NEAR(lowest(home_.name).bounds.Center().x, 500, 1);
}

TEST_F(MoveDetailWindowTest, TheSpeedUpIsPricedAndConfirmedAndTheRecallAsked) {
  // With 330 seconds left, 270 lie beyond the first minute, and 270 / 36 is 7.5, so 5 + 7.5 is cut
  // to 12. The price stays 12 from 347 seconds down to 312, so a few seconds passing before the
  // question do not change it.
  MoveDetailWindow& quick = Open("TAKE_GOLD", home_, Object("RES_GOLD", "", 70, 72), 330);
  player.Tap("Speed up");
  // 5 runes at a minute, and a rune for each 36 seconds more.
  player.WaitFor("Finish this march now for 12 runes?");
  EXPECT_TRUE(player.SeesExactly("12")) << "the price stands on the button too";
  player.Screenshot("move-detail-speed-up");
  player.Tap("Cancel");
  player.WaitUntilGone("Finish this march now");
  EXPECT_FALSE(quick.quicken_chosen());
  player.Tap("Speed up");
  player.WaitFor("Finish this march now");
  // The question's own button has the same caption as the one that opened it; this second tap is
  // the confirmation.
  player.Tap("Speed up");
  player.WaitUntilGone("On the march");
  EXPECT_TRUE(quick.quicken_chosen());
  // The id given to the march in Open, by which the chosen action can be tied to its march.
  EXPECT_EQ(quick.task_id(), "march-7");

  MoveDetailWindow& recall = Open("TAKE_GOLD", home_, Object("RES_GOLD", "", 70, 72));
  player.Tap("Call back");
  player.WaitFor("Call this party back to your castle?");
  // As with the speed-up, the first tap asks and the second, on the same caption, confirms.
  player.Tap("Call back");
  player.WaitUntilGone("On the march");
  EXPECT_TRUE(recall.recall_chosen());
  EXPECT_FALSE(recall.quicken_chosen());
}

TEST_F(MoveDetailWindowTest, AMarchThatRanDownWhileAskedIsNotSpedUp) {
  MoveDetailWindow& window = Open("TAKE_GOLD", home_, Object("RES_GOLD", "", 70, 72), 20);
  player.Tap("Speed up");
  player.WaitFor("Finish this march now");
  // Of the 20 seconds about 3 are left when the question is answered, so the time must be looked
  // at again on confirming and not just on asking.
  clock.Advance(std::chrono::seconds(17));
  player.Tap("Speed up");
  player.WaitFor("This march is nearly over and cannot be sped up.");
  player.WaitUntilGone("This march is nearly over");
  EXPECT_FALSE(window.quicken_chosen());
  player.WaitUntilGone("On the march");
  // Checked again after the window has gone, so that closing it does not count as a choice either.
  EXPECT_FALSE(window.quicken_chosen());

  // So near its end, the march is not even asked about.
  Open("TAKE_GOLD", home_, Object("RES_GOLD", "", 70, 72), 4);
  player.Tap("Speed up");
  player.WaitFor("This march is nearly over and cannot be sped up.");
  EXPECT_FALSE(player.Sees("Finish this march now"));
}

// The march that arrives while its details are open ends them: nothing is left to count down, to
// hurry or to call back.
TEST_F(MoveDetailWindowTest, AMarchThatArrivesClosesItsDetails) {
  MoveDetailWindow& window = Open("BATTLE", home_, Object("LORD", "Morcant", 72, 66), 8);
  // Leaves 3 of the 8 seconds, which shows that the window does not close early; the next 5 carry
  // the clock past the arrival.
  clock.Advance(std::chrono::seconds(5));
  player.Settle();
  EXPECT_TRUE(player.Sees("On the march")) << "the march is still under way";
  clock.Advance(std::chrono::seconds(5));
  player.WaitUntilGone("On the march");
  // Closing by arrival is no choice of the player's, so neither flag may be set.
  EXPECT_FALSE(window.quicken_chosen() || window.recall_chosen());
}

}  // namespace
