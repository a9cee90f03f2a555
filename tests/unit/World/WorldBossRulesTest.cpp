#include <gtest/gtest.h>

#include "Common/Settings/SvPathGetter.h"
#include "World/WorldBossRules.h"
#include "support/Stage.h"

namespace {

MsgWorldBossPart Part(int64_t hp, int64_t hp_max = 100) {
  MsgWorldBossPart part;
  part.heroes.emplace_back();
  part.heroes.back().hp_64 = hp;
  part.heroes.back().hp_max_64 = hp_max;
  return part;
}

TEST(WorldBossPartTest, APartWithoutHitPointsOrWithoutABodyIsDestroyed) {
  MsgWorldBoss boss;
  boss.parts = {Part(5'000'000'000), Part(0), Part(-3), MsgWorldBossPart{}};
  EXPECT_FALSE(IsPartDestroyed(boss.parts[0]));
  EXPECT_TRUE(IsPartDestroyed(boss.parts[1]));
  EXPECT_TRUE(IsPartDestroyed(boss.parts[2]));
  EXPECT_TRUE(IsPartDestroyed(boss.parts[3]));
  EXPECT_EQ(AlivePartCount(boss), 1);
  EXPECT_NE(DrawablePart(boss, 2), nullptr);
  EXPECT_EQ(DrawablePart(boss, 3), nullptr) << "no body to draw";
  EXPECT_EQ(DrawablePart(boss, 4), nullptr);
  EXPECT_EQ(DrawablePart(boss, -1), nullptr);
}

TEST(WorldBossAttacksTest, TheAllOutAttackNeedsHuntersAndAttacksLeft) {
  MsgWorldBoss boss;
  boss.headcount = 10;
  boss.all_out_count = 2;
  const MsgWorldBossPart alive = Part(50);
  const MsgWorldBossPart destroyed = Part(0);
  const auto shown = [&](const MsgWorldBoss& of, bool has_boss, const MsgWorldBossPart& part) {
    const WorldBossAttacks attacks = AttacksOf(of, has_boss, part);
    return std::pair{attacks.attack, attacks.all_out};
  };
  EXPECT_EQ(shown(boss, true, alive), std::pair(true, true));
  EXPECT_EQ(shown(boss, true, destroyed), std::pair(false, false));
  EXPECT_EQ(shown(boss, false, alive), std::pair(false, false));
  MsgWorldBoss spent = boss;
  spent.all_out_count = 0;
  EXPECT_EQ(shown(spent, true, alive), std::pair(true, false));
  MsgWorldBoss nobody = boss;
  nobody.headcount = 0;
  EXPECT_EQ(shown(nobody, true, alive), std::pair(true, false));
  EXPECT_EQ(WorldBossMorale(false), 1);
  EXPECT_EQ(WorldBossMorale(true), 4);
}

TEST(RankShareTest, RoundsUpAndCountsNothingOfNobody) {
  EXPECT_EQ(RankShare(101, 1000), 11);  // 10.1 per cent.
  EXPECT_EQ(RankShare(200, 1000), 20);
  EXPECT_EQ(RankShare(150, 0), 0);
}

MsgRewardPlan Band(int first, int last) {
  MsgRewardPlan plan;
  plan.rank_min = first;
  plan.rank_max = last;
  return plan;
}

MsgRewardPlan Share(int top) {
  MsgRewardPlan plan;
  plan.rank_top = top;
  plan.is_set.rank_top = true;
  return plan;
}

TEST(HeldPlanTest, PlacesToAHundredByBandAndBeyondByShare) {
  const std::vector<MsgRewardPlan> plans = {Band(1, 1), Band(2, 10), Band(11, 100), Share(20),
                                            Share(50)};
  const struct {
    int rank, headcount, held;
  } kCases[] = {{0, 1000, -1},  {1, 1000, 0},   {10, 1000, 1},  {100, 1000, 2},  {101, 1000, 3},
                {199, 1000, 3}, {200, 1000, 4}, {499, 1000, 4}, {500, 1000, -1}, {150, 0, 3}};
  for (const auto& [rank, headcount, held] : kCases) {
    EXPECT_EQ(HeldPlanIndex(plans, rank, headcount), held) << rank << " of " << headcount;
  }
}

class WorldBossTextTest : public support::Stage {};

TEST_F(WorldBossTextTest, PlacesAndBandsReadAsThePagesShowThem) {
  EXPECT_EQ(WorldBossRankText(37, 148, false), "37");
  EXPECT_EQ(WorldBossRankText(100, 1000, false), "100");
  EXPECT_EQ(WorldBossRankText(1101, 10000, false), "1,101 (Top12%)");
  EXPECT_EQ(WorldBossRankText(0, 212, true), "Not ranked");
  EXPECT_EQ(PlanBand(Band(1, 1)), "1");
  EXPECT_EQ(PlanBand(Band(2, 10)), "2 ~ 10");
  EXPECT_EQ(PlanBand(Share(20)), "Top 20%");
}

TEST_F(WorldBossTextTest, TheServersNamesNeverLeaveTheBossFolder) {
  EXPECT_EQ(WorldBossPicture("ARGOTH", "_BG.PNG"), "WorldBoss/ARGOTH_BG.PNG");
  for (const auto& [type, suffix] : {std::pair{"../Common/NotFound", ".png"},
                                     {"ARGOTH/../../x", "_BG.PNG"},
                                     {"ARGOTH", "_/../BG.PNG"},
                                     {"ARGOTH\\x", "_BG.PNG"},
                                     {"MISSING", "_BG.PNG"}}) {
    EXPECT_EQ(WorldBossPicture(type, suffix), kNotFoundImage) << type << suffix;
  }
}

// Two rows and three share the third frame; the last frame takes five rows and more.
TEST(ReceiveWindowTest, TheFrameGrowsWithTheRowsUpToTheLast) {
  EXPECT_EQ(ReceiveUnits(2, 1, 0), 4);
  for (const auto& [units, frame] :
       {std::pair{2, 1}, {3, 2}, {4, 2}, {5, 3}, {ReceiveUnits(5, 8, 4), 3}}) {
    EXPECT_EQ(ReceiveFrame(units), (Frame{51, frame})) << units << " rows";
  }
  EXPECT_EQ(RewardGridOf(1).columns, 1);
  EXPECT_EQ(RewardGridOf(4).columns, 2);
  EXPECT_EQ(RewardGridOf(3).columns, 3);
}

}  // namespace
