/*
 * Checks the choice of a chest after a dungeon boss, from the closed chests through paid retries
 * to taking the reward. The fixture brings the server's dungeon to the point where its chests
 * wait, signs in and copies the dungeon's record, which the window then works on. Taps go to the
 * chests by position, and each step waits for the server's count of requests or for the window's
 * state before the next tap. Rune and food totals are compared between client and server.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/DungeonBonusWindow.h"
#include "animation/AniFileData.h"
#include "messages/LandMessages.h"
#include "standins/server/services/Dungeon.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;
using standins::DungeonHalls;

TEST(DungeonRewardText, NamesTheCountOnTheSameLineOrTheNext) {
  EXPECT_EQ(DungeonRewardText("Gold", 2000, false), "Gold X 2000");
  EXPECT_EQ(DungeonRewardText("Gold", 2000, true), "Gold\n X 2000");
  // Without a name there is no text at all, not a lone count.
  EXPECT_EQ(DungeonRewardText("", 2000, true), "");
}

// The cave's boss has just been beaten: the server holds its chests.
class DungeonBonusWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit([](standins::Account& account) {
      MsgParty& party = account.parties.emplace_back();
      party.field_id = party.area_name = "CAVE";
      party.hero_ids = {account.heroes.front().id};
      MsgDungeon& cave = account.State<DungeonHalls>().Dungeon("CAVE");
      // The floor is set before the boss fight is settled on the record; taking the reward later
      // moves it from 3 to 4.
      cave.floor = 3;
      standins::AfterDungeonBossFight(account, "CAVE");
    });
    SignIn();
    chest_file_ = AniFileData::AniLoad("Common/dungeon");
    // Copied only after the edit, so the record already holds the chests. The window is given this
    // member and changes it, which the choosing test reads back as the next floor.
    dungeon_ = server.account().State<DungeonHalls>().Dungeon("CAVE");
  }
  DungeonBonusWindow& OpenChests() {
    DungeonBonusWindow& window = Open<DungeonBonusWindow>(chest_file_.get(), dungeon_);
    player.WaitFor("Choose a chest");
    return window;
  }
  void WaitForButtons(DungeonBonusWindow& window) {
    // The buttons are waited for first and then left to settle, so that a following tap meets them
    // at rest.
    player.WaitUntil("the buttons", [&] { return window.buttons_shown(); });
    player.Settle();
  }

  engine::RefPtr<AniFileData> chest_file_;
  MsgDungeon dungeon_;
};

TEST_F(DungeonBonusWindowTest, AChosenChestIsChosenAgainForRunesAndThenTaken) {
  DungeonBonusWindow& window = OpenChests();
  player.Screenshot("dungeon-chests");
  // The head line lies on its strip, in the chests' choice and under the reward.
  const auto on_strip = [this](std::string_view line) {
    const std::vector<support::Seen> strip = player.FindAll("City_Common:17:3");
    const auto text = player.Find(line);
    // A failed ASSERT leaves only this lambda, not the test; it guards the dereference and the
    // call to front() below.
    ASSERT_TRUE(text && strip.size() == 1) << line;
    EXPECT_NEAR(text->bounds.Center().y, strip.front().bounds.Center().y, 10) << line;
  };
  on_strip("Choose a chest");
  // The chests stand 236 apart around x 360: 124 is index 0, 360 is index 1 and 596 is index 2.
  player.TapAt({360 + 236, ScreenHeight() / 2});
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 1; });
  EXPECT_EQ(server.Last<MsgLandDungeonchoiceRequest>().reward_index, 2);
  player.WaitUntil("the opened boxes", [&] { return !window.choosing(); });
  EXPECT_FALSE(window.buttons_shown()) << "the buttons come after the boxes have opened";
  player.Wait(1s);
  // Checked again a second later, because the buttons must hold back for a while after choosing()
  // has turned false.
  EXPECT_FALSE(window.buttons_shown());
  WaitForButtons(window);
  EXPECT_TRUE(player.Sees("Food X 15000 received"));
  player.Wait(1s);
  player.Screenshot("dungeon-chests-opened");
  on_strip("Food X 15000 received");
  // A chest that was not chosen shows its reward on two lines, without the word received.
  EXPECT_TRUE(player.Sees("Gold\n X 20000"));

  // Each retry costs what the record says at that moment.
  const int runes = server.account().lord.rune;
  player.Tap("30");
  player.WaitUntil("the retry", [&] { return server.Count("land.dungeonretry") == 1; });
  player.WaitFor("Choose a chest");
  // The first retry costs 30 and the second 60, so the total against the starting runes is 30 here
  // and 90 after the next.
  EXPECT_EQ(Game().lord().rune, runes - 30);
  player.TapAt({360, ScreenHeight() / 2});
  // The server's counts run on through the whole test, so each round waits for the next number and
  // not for 1 again.
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 2; });
  WaitForButtons(window);
  player.Tap("60");
  player.WaitUntil("the second retry", [&] { return server.Count("land.dungeonretry") == 2; });
  EXPECT_EQ(Game().lord().rune, runes - 90);
  player.TapAt({360 - 236, ScreenHeight() / 2});
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 3; });
  WaitForButtons(window);

  // Each retry moved the rewards along: the first chest holds the food now.
  const int food = server.account().lord.food;
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_EQ(server.Count("land.dungeonreceive"), 1);
  EXPECT_EQ(dungeon_.floor, 4) << "the record is the server's, for the next floor";
  EXPECT_EQ(server.account().lord.food, food + 15000);
  EXPECT_EQ(Game().lord().food, server.account().lord.food);
}

// No exit: the back key leaves the chests standing, and a refused choice leaves them as they were.
// The area shows through the dim.
TEST_F(DungeonBonusWindowTest, TheChestsStayUntilTheRewardIsTaken) {
  DungeonBonusWindow& window = OpenChests();
  player.PressBack();
  // The wait gives a wrongly accepted back key time to close the window before the count is read.
  player.Wait(1s);
  EXPECT_EQ(open_windows(), 1);
  EXPECT_EQ(window.dim_opacity(), 200);
  server.Break("land.dungeonchoice", standins::Fault::Refuse("The lock is stuck."));
  player.TapAt({360, ScreenHeight() / 2});
  player.WaitUntil("the refusal", [&] { return server.Count("land.dungeonchoice") == 1; });
  player.TapAt({360, 100});  // The server's word goes at a tap.
  player.Settle();
  player.TapAt({360, ScreenHeight() / 2});
  // The refused request was counted too, so the accepted one is the second.
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 2; });
  player.WaitFor("Runes X 40 received");
}

// A record whose chest was already chosen opens at once.
TEST_F(DungeonBonusWindowTest, AChestChosenBeforeShowsTheOpenedBoxes) {
  server.Edit([](standins::Account& account) {
    MsgDungeon& cave = account.State<DungeonHalls>().Dungeon("CAVE");
    cave.status_dungeon = "RECEIVE";
    cave.reward_index = 0;
  });
  // The copy from SetUp predates this edit, so the record has to be fetched again before the
  // window opens.
  dungeon_ = server.account().State<DungeonHalls>().Dungeon("CAVE");
  DungeonBonusWindow& window = Open<DungeonBonusWindow>(chest_file_.get(), dungeon_);
  // Read straight after opening, with no wait, since the window must not pass through the choice
  // first.
  EXPECT_FALSE(window.choosing());
  player.WaitFor("Gold X 20000 received");
}

}  // namespace
