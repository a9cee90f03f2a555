#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/ExpandCheckWindow.h"
#include "messages/AuthMessages.h"
#include "support/Stage.h"

namespace {

using Kind = ExpandCheckWindow::EXPAND_TYPE;

constexpr int kZ = 10;

class ExpandCheckWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  void Fill(bool heroes, bool bag) {
    LordModel& lord = Game().lord();
    const int hero_count = static_cast<int>(Game().heroes().size());
    lord.heroes_count_max = heroes ? hero_count : hero_count + 10;
    lord.equip_count = bag ? lord.equip_count_max : lord.equip_count_max - 1;
  }

  ExpandCheckWindow& OpenCheck(Kind kind) {
    return OpenAndKeep<ExpandCheckWindow>(&scene(), kind, kZ);
  }

  void WaitForTheEnd() {
    player.WaitUntil("the check's end", [this] { return open_windows() == 0; });
  }
};

TEST_F(ExpandCheckWindowTest, EachKindLooksOnlyAtItsOwnRoom) {
  const struct {
    Kind kind;
    bool heroes_full, bag_full;
    const char* prompt;  // Null: it goes ahead at once, never shown.
  } kCases[] = {
      {Kind::Heroes, false, true, nullptr},
      {Kind::Bag, true, false, nullptr},
      {Kind::HeroesThenBag, false, false, nullptr},
      {Kind::Heroes, true, false, "Hero slots"},
      {Kind::Bag, false, true, "Equipment room"},
      {Kind::HeroesThenBag, false, true, "Equipment room"},
      {Kind::HeroesThenBag, true, true, "Hero slots"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << c.heroes_full << c.bag_full);
    Fill(c.heroes_full, c.bag_full);
    ExpandCheckWindow& check = OpenCheck(c.kind);
    if (!c.prompt) {
      EXPECT_EQ(open_windows(), 0);
      EXPECT_TRUE(check.go_ahead());
      EXPECT_FALSE(player.Sees("Go ahead"));
      continue;
    }
    player.WaitFor(c.prompt);
    player.PressBack();
    WaitForTheEnd();
    EXPECT_FALSE(check.go_ahead());
  }
}

TEST_F(ExpandCheckWindowTest, GoingOnPastFullSlotsAsksAboutAFullBagNext) {
  Fill(true, true);
  ExpandCheckWindow& check = OpenCheck(Kind::HeroesThenBag);
  player.WaitFor("There is no room for another hero.");
  player.Screenshot("expand-check-heroes");
  // The title's middle 38 below the top of the frame, which is 560 high in the screen's middle.
  EXPECT_NEAR(player.Find("Hero slots")->bounds.Center().y, (ScreenHeight() - 560) / 2 + 38, 2);
  player.Tap("Go ahead");
  player.WaitFor("There is no room for more equipment.");
  EXPECT_FALSE(player.Sees("There is no room for another hero."));
  EXPECT_EQ(open_windows(), 1);
  player.Tap("Go ahead");
  WaitForTheEnd();
  EXPECT_TRUE(check.go_ahead());
}

TEST_F(ExpandCheckWindowTest, ARoomStillFullAfterAStepIsOfferedAgain) {
  Fill(false, true);
  server.EditReply<MsgAuthExpandResponse>(
      [](MsgAuthExpandResponse& reply) { reply.lord.equip_count = reply.lord.equip_count_max; });
  ExpandCheckWindow& check = OpenCheck(Kind::Bag);
  const auto buy_a_step = [this](std::string_view price) {
    player.Tap("Expand");
    player.WaitFor("Equipment room : ");
    player.Tap(price);
    player.Tap("OK");
    player.WaitFor("There is room for more equipment.");
    player.Tap("There is room for more equipment.");
    player.WaitUntilGone("There is room for more equipment.");
    player.Tap("Close");
  };
  buy_a_step("30");
  player.WaitFor("There is no room for more equipment.");
  EXPECT_FALSE(check.go_ahead());

  server.Mend();
  buy_a_step("60");
  WaitForTheEnd();
  EXPECT_TRUE(check.go_ahead());
  EXPECT_EQ(server.Count("auth.expand"), 2);
}

}  // namespace
