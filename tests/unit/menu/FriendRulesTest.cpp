/*
 * Tests the rules of the friend window as plain functions: buying boxes with points, the look of
 * the send button, the referral steps and the draw of friends to invite. Prices, thresholds and
 * random sources are passed in by the tests, so each result can be worked out by hand. Most of the
 * cases sit at the edges, such as zero prices, equal thresholds and repeated ids.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu/FriendRules.h"

namespace {

using Mark = ReferralStep::Mark;

TEST(FriendRules, BoxesAreWholeAndAPriceOfNothingBuysNone) {
  // 250 points at 100 each buy two boxes and leave 50 towards the third.
  EXPECT_EQ(BoxesFor(250, 100).boxes, 2);
  EXPECT_EQ(BoxesFor(250, 100).towards_next, 50);
  EXPECT_EQ(BoxesFor(99, 100).boxes, 0);
  // A price of zero must not be divided by; it gives no boxes and no progress.
  EXPECT_EQ(BoxesFor(250, 0).boxes, 0);
  EXPECT_EQ(BoxesFor(250, 0).towards_next, 0);
  EXPECT_EQ(BoxesFor(-5, 100).boxes, 0);
}

TEST(FriendRules, TheSendButtonCallsBackASocialFriendLongAway) {
  MsgFriendSetting setting;
  setting.sarvoth_point_take = 10;
  setting.sarvoth_point_take_fb = 20;
  setting.sarvoth_point_take_fb_comeback = 50;
  // The wait that counts as long away: below, 500 falls short of it and 5000 passes it.
  setting.fb_comeback_time = 1000;
  const struct {
    bool social, picture;
    int away, sendings;
    std::string caption;
    std::optional<int> points;
    bool comeback;
  } cases[] = {
      {false, false, 5000, 3, "LEGION_FRIEND_SEND", 10, false},
      {true, true, 500, 3, "LEGION_FRIEND_SEND", 20, false},
      {true, true, 5000, 3, "FRIEND_FB_COMEBACK", 50, true},
      {true, false, 5000, 3, "LEGION_FRIEND_SEND", 10, true},  // No picture yet: plain label.
      {true, true, 5000, 0, "FRIEND_FB_COMEBACK", std::nullopt, true},
  };
  for (const auto& c : cases) {
    const SendLook look = SendLookFor(c.social, c.picture, c.away, c.sendings, setting);
    EXPECT_EQ(look.caption, c.caption);
    EXPECT_EQ(look.points, c.points);
    EXPECT_EQ(look.comeback, c.comeback);
  }
}

TEST(FriendRules, ReferralStepsFillTheirGaugesAndMarkTheNextGoal) {
  const int thresholds[] = {1, 3, 5};
  const struct {
    int count, last;
    std::vector<float> fills;
    std::vector<Mark> marks;
    int live;  // The step whose button can be pressed, or -1.
  } cases[] = {
      {4, 1, {1, 1, 0.5f}, {Mark::Redeemed, Mark::None, Mark::None}, 1},
      {4, 3, {1, 1, 0.5f}, {Mark::Redeemed, Mark::Redeemed, Mark::NextGoal}, -1},
      {0, 0, {0, 0, 0}, {Mark::NextGoal, Mark::None, Mark::None}, -1},
      {9, 0, {1, 1, 1}, {Mark::None, Mark::None, Mark::None}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << ", last " << c.last);
    const auto steps = ReferralSteps(thresholds, c.count, c.last);
    ASSERT_EQ(steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(steps[i].fill, c.fills[i]) << i;
      EXPECT_EQ(steps[i].mark, c.marks[i]) << i;
      EXPECT_EQ(steps[i].can_redeem, i == c.live) << i;
    }
  }
}

TEST(FriendRules, ThresholdsOfNothingShareNothingAndOnlyFiveStepsHavePlaces) {
  const int nothing[] = {0};
  EXPECT_FLOAT_EQ(ReferralSteps(nothing, 3, 0)[0].fill, 0);
  EXPECT_FLOAT_EQ(ReferralSteps(nothing, 0, 0)[0].fill, 0);
  // A step no further than the one before it has no way to fill; passing it fills the one before.
  const int level[] = {2, 2, 4};
  const auto steps = ReferralSteps(level, 3, 0);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_FLOAT_EQ(steps[0].fill, 1);
  EXPECT_FLOAT_EQ(steps[1].fill, 1);
  // The third step fills from 2 to 4, so a count of 3 is halfway.
  EXPECT_FLOAT_EQ(steps[2].fill, 0.5f);

  const int many[] = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(ReferralSteps(many, 7, 0).size(), 5u);
}

TEST(FriendRules, InviteesAreDistinctAndTheDrawEndsWhenTheIdsRunOut) {
  std::vector<std::string> few = {"a", "b", "c"};
  long next = 0;
  const auto counter = [&] { return next++; };
  EXPECT_EQ(DrawInvitees(few, counter), (std::vector<int>{0, 1, 2}));

  std::vector<std::string> many;
  for (int i = 0; i < 25; ++i) many.push_back("id" + std::to_string(i));
  unsigned seed = 7;
  // A fixed seed gives the same draws on each run. The unsigned product wraps without harm, and
  // the shift drops the low bits, which repeat in short cycles in this kind of generator.
  const auto random = [&] { return static_cast<long>((seed = seed * 1103515245u + 12345u) >> 8); };
  const auto drawn = DrawInvitees(many, random);
  ASSERT_EQ(drawn.size(), 20u);
  // A set drops repeats, so its size stays at 20 only if no index was drawn twice.
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);

  // Twenty-five entries with only three ids among them: three are drawn, and the draw ends.
  std::vector<std::string> repeated(25, "same");
  repeated[3] = "other";
  repeated[9] = "third";
  EXPECT_EQ(DrawInvitees(repeated, random).size(), 3u);
}

}  // namespace
