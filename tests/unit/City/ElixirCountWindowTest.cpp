/*
 * Drives the popup that asks for a number of elixirs by taps, a long press and typed text. The
 * fixture signs in, gives the lord 35 magic stones and fills one option, which a test may still
 * change before it opens the window. Results are read from the screen while the popup is open and
 * from the kept popup object once it has closed.
 */
#include <string>

#include "City/ElixirCountWindow.h"
#include "Common/Models/GameController.h"
#include "support/Stage.h"

namespace {

class ElixirCountWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    option_.option_id = "POW_ELIXIR";
    option_.name = "Might";
    option_.need_time = 120;
    option_.need_gold = 900;
    option_.need_food = 600;
    option_.need_magic_stone = 3;
    Game().lord().magic_stone = 35;
  }

  // The number in the count's field.
  int ShownCount() const {
    // Looks for the numbers from 1 to 100 in turn and takes the first whose centre lies inside the
    // field, since prices on the same window are numbers too. 0 means no field or no such number.
    const auto field = player.Find("Window_Common:12:31");
    for (int count = 1; field && count <= 100; ++count) {
      for (const auto& seen : player.FindAll(std::to_string(count))) {
        if (field->bounds.Contains(seen.bounds.Center())) return count;
      }
    }
    return 0;
  }

  MsgElixirOption option_;
};

TEST_F(ElixirCountWindowTest, HoldingPlusSpeedsUpAndATypedCountIsKeptWithinBounds) {
  auto& popup = OpenAndKeep<ElixirCountWindow>(&scene(), 10, option_);
  EXPECT_EQ(ShownCount(), 1);
  EXPECT_FALSE(player.Sees("Minus"));
  player.Tap("Plus");
  EXPECT_EQ(ShownCount(), 2);
  EXPECT_TRUE(player.SeesExactly("1,800"));
  player.Hold("Plus", 3s);
  EXPECT_GT(ShownCount(), 2 + 3 * 2);  // More than one step in each half second.
  player.Screenshot("elixir-count");

  player.Tap("Window_Common:12:31");
  player.Type("250");
  player.PressEnter();
  EXPECT_EQ(ShownCount(), 100);
  EXPECT_FALSE(player.Sees("Plus"));
  // 250 was cut to the maximum of 100, and 100 * 900 gold gives 90,000.
  EXPECT_TRUE(player.SeesExactly("90,000"));
  player.Tap("OK");  // Greyed: 300 magic stones are more than the lord has.
  EXPECT_EQ(open_windows(), 1);
  player.Tap("Cancel");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(popup.confirmed());
}

TEST_F(ElixirCountWindowTest, AnAffordableBatchIsConfirmed) {
  option_.need_magic_stone = 0;
  auto& popup = OpenAndKeep<ElixirCountWindow>(&scene(), 10, option_);
  player.Tap("Window_Common:12:31");
  player.Type("x");
  player.PressEnter();
  EXPECT_EQ(ShownCount(), 1);
  player.Tap("Window_Common:12:31");
  player.Type("0");
  player.PressEnter();
  // The typed 0 goes behind the 1 that stands in the field, which makes 10.
  EXPECT_EQ(ShownCount(), 10);
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(popup.confirmed());
  EXPECT_EQ(popup.count(), 10);
}

}  // namespace
