#include <gtest/gtest.h>

#include <cmath>

#include "SlotMachine/ReelBand.h"
#include "SlotMachine/SlotMachineDataManager.h"

namespace {

ReelBand Running() {
  ReelBand band;
  band.Layout();
  band.running = band.active = true;
  return band;
}

// Frames of 1/60 s until the reel rests; their number.
int RunToRest(ReelBand& band) {
  int frames = 0;
  while (!band.Update(1.f / 60) && frames < 100'000) ++frames;
  return frames;
}

TEST(ReelBand, SymbolsFormAClosedBandAroundTheAnchor) {
  ReelBand band = Running();
  band.Move(130);  // Past one symbol and a bit.
  EXPECT_EQ(band.anchor, 1);
  EXPECT_FLOAT_EQ(band.y[1], -22);
  EXPECT_FLOAT_EQ(band.y[2], 86);
  EXPECT_FLOAT_EQ(band.y[0], -130);
  // The slots below the anchor wrap round to the end of the reel.
  EXPECT_FLOAT_EQ(band.y[WrapIndex(1 - 7, ReelBand::kSlots)], -22 - 7 * 108);
  EXPECT_EQ(WrapIndex(-3, 15), 12);
}

TEST(ReelBand, AStoppedReelShowsTheChosenSymbolInTheMiddleAfterThreeTurns) {
  for (const int chosen : {0, 7, 14}) {
    ReelBand band = Running();
    for (int frame = 0; frame < 37; ++frame) band.Update(1.f / 60);
    band.GotoChoice(chosen);
    const float goal = band.remaining;
    EXPECT_GT(goal, 3 * 15 * 108 - 15 * 108);
    const int frames = RunToRest(band);
    EXPECT_TRUE(band.stopped);
    EXPECT_FALSE(band.running);
    EXPECT_NEAR(band.y[chosen], 0, 0.01);
    // An even slowing down from 2000 a second takes twice as long as the full speed would.
    EXPECT_NEAR(frames / 60.f, 2 * goal / ReelBand::kSpeed, 0.2f) << chosen;
  }
}

TEST(ReelBand, ASecondStopDoesNotMoveTheGoal) {
  ReelBand band = Running();
  band.GotoChoice(7);
  for (int frame = 0; frame < 20; ++frame) band.Update(1.f / 60);
  const float left = band.remaining;
  band.GotoChoice(3);
  EXPECT_EQ(band.remaining, left);
  RunToRest(band);
  EXPECT_NEAR(band.y[7], 0, 0.01);
}

TEST(ReelBand, AStillReelDoesNotMove) {
  ReelBand band;
  band.Layout();
  band.Update(1);
  EXPECT_EQ(band.total, 0);
}

TEST(SlotSymbols, EachCandidateIsDealtToOnePlace) {
  int next = 0;
  const int draws[] = {2, 2, 0, 0, 2, 1};
  const auto dealt = DealPlaces([&](int) { return draws[next++]; });
  EXPECT_EQ(dealt, (std::array<int, 3>{2, 0, 1}));
}

TEST(SlotSymbols, ThePrizeSymbolStandsOnAsManyReelsAsItsCount) {
  SlotMachineDataManager shared;
  shared.SetLists({}, {}, {"GEM", "CROWN", "SWORD"});
  for (const int count : {1, 2, 3}) {
    shared.SetChoicedIons("GEM", count);
    int gems = 0;
    for (int reel = 0; reel < 3; ++reel)
      gems += shared.GetChoicedIcon(reel).find("GEM") != std::string::npos;
    EXPECT_EQ(gems, count);
  }
  EXPECT_EQ(shared.GetChoicedIcon(3), "");

  // A list of nothing but the prize cannot give another symbol, and gives the placeholder.
  shared.SetLists({}, {}, {"GEM"});
  shared.SetChoicedIons("GEM", 1);
  int placeholders = 0;
  for (int reel = 0; reel < 3; ++reel)
    placeholders += shared.GetChoicedIcon(reel) == "Common/NotFound.png";
  EXPECT_EQ(placeholders, 2);
  shared.SetLists({}, {}, {});
  EXPECT_EQ(shared.GetRandomIconFileName(), "");
  EXPECT_EQ(shared.GetSpecialSlotMachine(), nullptr);
}

}  // namespace
