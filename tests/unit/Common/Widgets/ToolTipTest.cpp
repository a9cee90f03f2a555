/*
 * Checks that a tooltip of each kind closes at the back key, and that a press closes one only once
 * it is open.
 */
#include "Common/Widgets/ToolTip.h"
#include "support/Stage.h"

namespace {

using ToolTipTest = support::Stage;

TEST_F(ToolTipTest, APressClosesItOnlyOnceItIsOpen) {
  const auto tip = std::make_shared<ToolTip>(ToolTip::Kind::HeroStats, &scene(), 10);
  bool closed = false;
  Poll([&closed, tip] { return closed = tip->ProcLogic(); });
  // Comes too soon after the making to count, so the same tap is repeated below.
  player.TapAt({10, 10});
  EXPECT_FALSE(closed);
  EXPECT_TRUE(player.Sees("<LEAD>"));
  player.Screenshot("tooltip-hero-stats");
  player.TapAt({10, 10});
  EXPECT_TRUE(closed);
}

TEST_F(ToolTipTest, EveryKindHasItsFrameAndTextsAndYieldsToTheBackKey) {
  // Kinds count from 1, and one added after ArenaLeague would need a new bound.
  for (int kind = 1; kind <= static_cast<int>(ToolTip::Kind::ArenaLeague); ++kind) {
    Open<ToolTip>(static_cast<ToolTip::Kind>(kind), &scene(), 10);
    if (kind == static_cast<int>(ToolTip::Kind::NoRaid)) player.Screenshot("tooltip-no-raid");
    player.PressBack();
    EXPECT_EQ(open_windows(), 0) << kind;
  }
}

}  // namespace
