/*
 * Checks the plain rules behind the legion windows: the frame a raid's reward window takes, the
 * slots a reward plan gets and the order of targets. Each test hands values straight to a
 * function, without opening a window.
 */
#include <gtest/gtest.h>

#include "legion/LegionTargetView.h"
#include "legion/RaidRewardWindow.h"
#include "legion/RewardPlanPanel.h"

namespace {

TEST(RaidRewardFrameTest, AFrameForEachCountOfRewardsAndTheLastForMore) {
  EXPECT_EQ(RaidRewardFrame(RaidResult::Won, 0), (Frame{51, 0}));
  EXPECT_EQ(RaidRewardFrame(RaidResult::Lost, 2), (Frame{51, 2}));
  EXPECT_EQ(RaidRewardFrame(RaidResult::Won, 3), (Frame{51, 3}));
  // Frames 4 and 5 are rows, not windows.
  EXPECT_EQ(RaidRewardFrame(RaidResult::Won, 4), (Frame{51, 3}));
  EXPECT_EQ(RaidRewardFrame(RaidResult::Won, 9), (Frame{51, 3}));
  // An ended raid takes frame 0 even with two rewards, where a lost one with two takes frame 2.
  EXPECT_EQ(RaidRewardFrame(RaidResult::Ended, 2), (Frame{51, 0}));
}

TEST(RewardPlanSlotsTest, FourRewardsTakeTheTallPanel) {
  MsgRewardPlan plan;
  plan.rewards.resize(3);
  EXPECT_EQ(RewardPlanSlots(plan), 3);
  plan.rewards.resize(4);
  // A fourth reward moves the count from three straight to six, so slots can outnumber rewards.
  EXPECT_EQ(RewardPlanSlots(plan), 6);
}

TEST(SortTargetsTest, MostMedalsLeftFirst) {
  std::vector<MsgOppLegionMember> targets(3);
  targets[0].legion_member.medal_remains = 3;
  targets[1].legion_member.medal_remains = 40;
  targets[2].legion_member.medal_remains = 17;
  SortTargets(targets);
  EXPECT_EQ(targets[0].legion_member.medal_remains, 40);
  EXPECT_EQ(targets[2].legion_member.medal_remains, 3);
}

}  // namespace
