/*
 * Steps a siege count by hand to check its frames, then plays the result banner and the
 * announcement on a signed-in stage. The count tests need no scene: they call the step function
 * until it reports the end and look at what each frame showed. The stage tests let frames pass and
 * tap the screen, since the outcome depends on how far the count or the effect had got by then.
 */
#include <gmock/gmock.h>

#include <vector>

#include "Common/Models/GameController.h"
#include "Conquest/ConquestResultEft.h"
#include "Conquest/ConquestResultWindow.h"
#include "support/Stage.h"

namespace {

// Counts a development to its end and lists what was shown on each frame.
std::vector<DevelopmentProgress> Count(SiegeCount& count, DevelopmentProgress target) {
  std::vector<DevelopmentProgress> shown;
  // The cap makes a count that never ends fail on its size instead of hanging the run.
  for (int frame = 0; frame < 1000; ++frame) {
    const bool done = StepSiegeCount(count, target);
    shown.push_back(count.shown);
    if (done) break;
  }
  return shown;
}

TEST(SiegeCount, CountsThroughEachLevelToTheTarget) {
  SiegeCount count{.shown = {2, 80}};
  const std::vector<DevelopmentProgress> shown = Count(count, {3, 20});
  // From 80 the percent takes 20 frames to 100, one more to turn to level 3 at 0, and 20 to reach
  // 20: 41 in all, with index 19 the last at level 2.
  ASSERT_EQ(shown.size(), 20u + 1 + 20);
  EXPECT_EQ(shown.front().percent, 81);
  EXPECT_EQ(shown[19].level, 2);
  EXPECT_EQ(shown[19].percent, 100);
  EXPECT_EQ(shown[20].level, 3);
  EXPECT_EQ(shown[20].percent, 0);
  EXPECT_EQ(shown.back().percent, 20);
  EXPECT_TRUE(count.passed_level);
}

TEST(SiegeCount, EndsWithinTheLevelAndNeverRunsOn) {
  struct Case {
    DevelopmentProgress from, to;
    size_t frames;
  };
  // 10 to 40 takes 30 frames. A count already at its target, or begun on a higher level, still
  // takes the one step that reports the end.
  for (const Case& c :
       {Case{{3, 10}, {3, 40}, 30}, Case{{3, 40}, {3, 40}, 1}, Case{{4, 10}, {3, 90}, 1}}) {
    SiegeCount count{.shown = c.from};
    EXPECT_EQ(Count(count, c.to).size(), c.frames) << c.from.level << "/" << c.from.percent;
    EXPECT_FALSE(count.passed_level);
  }
}

class ConquestResultTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

// A development counted to its end names the level reached; one cut short before it passed a
// level names the points gained.
TEST_F(ConquestResultTest, TheMessageFollowsWhatTheCountShowed) {
  const DevelopmentResult development{.before = {2, 80},
                                      .after = {3, 20},
                                      .added_points = 40,
                                      .points = 320,
                                      .points_for_next = 500};
  Open<ConquestResultWindow>(development);
  player.WaitFor("The building has reached level 3.", 200);
  player.Screenshot("conquest-siege-developed");
  EXPECT_TRUE(player.Sees("Lv.3"));
  player.TapAt({360, 540});
  player.WaitUntil("the banner to go", [&] { return open_windows() == 0; });

  Open<ConquestResultWindow>(development);
  player.WaitFor("Lv.2");
  // Tapped while level 2 still shows, so the level was not yet passed.
  player.TapAt({360, 540});
  player.WaitFor("The building has gained 40 points.");
  EXPECT_TRUE(player.Sees("Lv.3"));
  player.WaitUntil("the banner to go by itself", [&] { return open_windows() == 0; }, 400);
}

// The announcement folds away by itself after its 200 frames, or at once at a tap.
TEST_F(ConquestResultTest, TheAnnouncementGoesByItselfOrAtATap) {
  for (const bool tap : {false, true}) {
    auto effect = std::make_shared<ConquestResultEft>(&scene(), !tap, 2);
    int frames = 0;
    bool finished = false;
    // The counters are captured by reference, so the effect must end before this pass of the loop
    // does.
    Poll([&, effect] {
      ++frames;
      return finished = effect->ProcLogic() != 0;
    });
    if (!tap) player.Screenshot("conquest-result-won");
    if (tap) {
      player.WaitFrames(40);
      player.TapAt({100, 200});
    }
    player.WaitUntil("the announcement to end", [&] { return finished; }, 400);
    if (tap) {
      EXPECT_LT(frames, 120);
    } else {
      EXPECT_GT(frames, 200);
    }
  }
}

}  // namespace
