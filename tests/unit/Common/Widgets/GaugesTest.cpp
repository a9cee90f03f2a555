/*
 * Measures timers and gauges by what they draw. The gauges are built from plain boxes of known
 * width, so a fill can be read as left and right edges in the scene, and digit pictures are read
 * back as text. Time passes when a test advances the fixture's clock, after which Proc tells
 * whether the widget has finished; SvTimer instead counts the seconds handed to its Update.
 */
#include <gmock/gmock.h>

#include "Common/Util/SvTimer.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/PercentBarCustom.h"
#include "Common/Widgets/TimerArr.h"
#include "Fx/NodeTree.h"
#include "support/Stage.h"

namespace {

// Picks row 0 of Boxes(), with the 210 wide box behind and the 200 wide box as the fill.
constexpr GaugeFrames kGauge{0, 0, 1};
constexpr Point kAt{100, 300};

class GaugesTest : public support::Stage {
 protected:
  // Of solid boxes: row 0 is a gauge 200 wide, and row 1 has ends of 10 around a long middle.
  static engine::RefPtr<AniFileData> Boxes() {
    const auto box = [](uint16_t width) {
      return AniFrame{.parts = {{.width = width, .height = 20, .sheet = ANI_SPRITE::kColorBox}}};
    };
    return engine::MakeRef<AniFileData>(
        "Boxes", AniDocument{.rows = {{.frames = {box(210), box(200)}},
                                      {.frames = {box(10), box(500), box(10)}}}});
  }

  // The left and right edges of the boxes in the scene, from kAt.
  std::vector<std::pair<int, int>> Spans() {
    std::vector<std::pair<int, int>> spans;
    ForEachInTree(scene(), [&](engine::Node& node) {
      const engine::Rect box = node.GetWorldBounds();
      // The height of 20 tells the boxes from other nodes, such as texts, so no other node in
      // these scenes may have it.
      if (box.height != 20) return;
      spans.emplace_back(std::lround(box.x) - kAt.x, std::lround(box.MaxX()) - kAt.x);
    });
    return spans;
  }

  // The fill is the last box and starts at kAt, so its right edge is its width. With the
  // background alone there is no fill, which counts as 0.
  int FillWidth() { return Spans().size() > 1 ? Spans().back().second : 0; }

  // The digit pictures on screen, as text.
  std::string Digits() {
    // Keyed by x, so the glyphs come out from left to right although they are searched for one
    // kind at a time.
    std::map<float, char> glyphs;
    for (const char glyph : std::string_view("0123456789dhms")) {
      for (const auto& seen : player.FindAll({&glyph, 1})) glyphs[seen.bounds.x] = glyph;
    }
    std::string text;
    for (const auto& [x, glyph] : glyphs) text += glyph;
    return text;
  }
};

TEST_F(GaugesTest, ATimerShowsItsTwoLargestUnitsAndThenItsCompletePicture) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the two largest units are
  // shown.
  Timer timer(&scene(), StandardTimeDigits(), 90061, kAt);
  timer.SetCompleteSpr(StandardTimeDigits().file);
  EXPECT_EQ(Digits(), "1d1h");
  for (const auto& [seconds, text] : {std::pair{3661, "1h1m"}, {754, "12m34s"}, {59, "59s"}}) {
    timer.SetTime(seconds);
    EXPECT_EQ(Digits(), text);
  }
  EXPECT_FALSE(timer.Proc());

  // The last time set was 59 seconds, so two minutes take the timer below zero. GetTime reports
  // the negative rest, but GetStringSec stops at "0s".
  clock.Advance(2min);
  EXPECT_TRUE(timer.Proc());
  EXPECT_LT(timer.GetTime(), 0);
  EXPECT_TRUE(player.Sees("Complete"));
  EXPECT_EQ(Digits(), "");
  EXPECT_EQ(GetStringSec(timer.GetTime()), "0s");
}

TEST_F(GaugesTest, ATimeBarFillsAsItsTimeRunsOut) {
  const auto file = Boxes();
  TimeBar bar(&scene(), file, kGauge, kAt);
  EXPECT_FALSE(bar.Proc());
  EXPECT_EQ(FillWidth(), 0);

  // 25 of 100 seconds remain, so 75 have passed and the fill is 200 * 75 / 100 = 150.
  bar.SetTime(StandardTimeDigits(), {.total = 100, .remaining = 25});
  EXPECT_EQ(FillWidth(), 150);
  EXPECT_EQ(Digits(), "25s");
  clock.Advance(30s);
  EXPECT_TRUE(bar.Proc());
  EXPECT_EQ(FillWidth(), 200);

  // More time remains than the total, which would make the share negative; the fill stops at 0
  // while the text still gives the full 500 seconds. It also shows that a finished bar can be
  // started again.
  bar.SetTimeFont(25, {.total = 100, .remaining = 500}, {});
  EXPECT_FALSE(bar.Proc());
  EXPECT_EQ(FillWidth(), 0);
  EXPECT_TRUE(player.Sees("8m 20s"));
}

TEST_F(GaugesTest, ACollectionReportsEachFinishedTimerOnce) {
  TimerArr timers;
  // A timer at or below zero counts as finished. One call hands out one id, in the order of
  // adding, and the id 20 never comes because its timer still runs.
  timers.AddTimer(std::make_unique<Timer>(-5), 10);
  timers.AddTimer(std::make_unique<Timer>(600), 20);
  timers.AddTimer(std::make_unique<Timer>(0), 30);
  EXPECT_EQ(timers.ProcTimer(), 10);
  EXPECT_EQ(timers.ProcTimer(), 30);
  EXPECT_EQ(timers.ProcTimer(), TimerArr::kNone);
}

TEST_F(GaugesTest, APercentBarKeepsWithinItsFrameAndShowsOneText) {
  const auto file = Boxes();
  PercentBar bar(&scene(), file, kGauge, kAt);
  // Shares are held within 0 and 100: 33 percent of 200 is 66, and 150 percent fills the frame and
  // reads "100%". The new text replaces the one before.
  for (const auto& [percent, width] : {std::pair{-5, 0}, {33, 66}, {150, 200}}) {
    bar.SetData(percent, true);
    EXPECT_EQ(FillWidth(), width);
  }
  EXPECT_TRUE(player.Sees("100%"));
  EXPECT_FALSE(player.Sees("33%"));
}

TEST_F(GaugesTest, ThreeSharesFillACustomGaugeExactly) {
  using testing::Pair;
  const auto file = Boxes();
  PercentBarCustom bar(&scene(), file, 3, kAt);
  bar.SetFrame(800, 50, {1, 0});
  // The frame is 50 percent of 800, so 400 wide. The shares take 200, 120 and 80 of it, with the
  // 10 wide ends cut from the first and last. The bar was made for three, so the fourth call draws
  // nothing.
  for (const float percent : {50, 30, 20, 10}) bar.SetGauge(1, percent);
  EXPECT_THAT(Spans(),
              testing::ElementsAre(Pair(0, 10), Pair(10, 390), Pair(390, 400), Pair(0, 10),
                                   Pair(10, 200), Pair(200, 320), Pair(320, 390), Pair(390, 400)));
}

TEST(SvTimerTest, CallsItsFunctionOnceWhenMoreThanItsTimeHasPassed) {
  SvTimer timer;
  int calls = 0;
  timer.Start(1, [&] { ++calls; });
  // Exactly the set time is not yet enough; the call comes when the sum goes beyond it, and later
  // updates do not repeat it.
  timer.Update(1);
  EXPECT_EQ(calls, 0);
  timer.Update(0.1f);
  timer.Update(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(GaugesTest, APercentBarShowsACountOnlyWithAMaximum) {
  const auto file = Boxes();
  PercentBar bar(&scene(), file, kGauge, kAt);
  bar.SetData2(30, {.current = 3, .maximum = 10});
  EXPECT_EQ(FillWidth(), 60);
  EXPECT_TRUE(player.Sees("3 / 10"));
  // Without a maximum the count is dropped, and the text of the earlier call must go too.
  bar.SetData2(30, {.current = 3});
  EXPECT_FALSE(player.Sees("3 /"));
}

}  // namespace
