// The journey driver itself: a check that cannot fail would make every other journey worthless.
#include <gtest/gtest-spi.h>

#include "Common/Widgets/StandardButtons.h"
#include "support/Stage.h"

namespace {

using DriverJourney = support::Stage;

// Tries the player's taps, sight and waits on bare buttons, where the right outcome is known
// beforehand.
TEST_F(DriverJourney, ATapByCaptionReachesTheButtonOnAnyScreen) {
  for (const engine::Size screen : {engine::Size(360, 720), engine::Size(768, 1024)}) {
    phone.SetScreenSize(screen);
    Restart();
    const Button left = MakeButton(&scene(), {200, 900}, "March");
    const Button right = MakeButton(&scene(), {520, 900}, "March on");
    std::string clicks;
    EveryFrame([&] {
      if (left->Clicked()) clicks += "L";
      if (right->Clicked()) clicks += "R";
    });

    player.Tap("March");
    player.Tap("on");
    player.TapAt({360, 300});
    // Exactly one click each, in order: "March" must not reach "March on", and the tap at (360,
    // 300) must reach neither.
    EXPECT_EQ(clicks, "LR");

    right->SetVisible(false);
    EXPECT_FALSE(player.Sees("March on"));
    EXPECT_THROW(player.WaitFor("March on", 5), std::runtime_error);
  }
}

TEST_F(DriverJourney, AMissingFrameFailsTheTest) {
  // The macro passes only if its statement raises one nonfatal failure containing this text.
  EXPECT_NONFATAL_FAILURE(MakeButton(&scene(), {360, 640}, "Lost", {999, 0, kNoFrame}),
                          "The game logged an error");
}

}  // namespace
