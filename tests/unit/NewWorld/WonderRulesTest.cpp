/*
 * Pins down the plain functions that turn a wonder's record into what the player reads:
 * percentages, share texts, reward tiers, rank bands and picture paths. Each test calls them
 * directly with literal values, and no window, server or file is set up. The helper builds a
 * record under one fixed id, so the lookup tests search for that id and for one that is absent.
 */
#include <gmock/gmock.h>

#include "NewWorld/WonderRules.h"

namespace {

MsgWonder Wonder(std::string status, int64_t hp, int64_t hp_max) {
  MsgWonder wonder;
  wonder.wonder_id = "WONDER_03";
  wonder.type_status = std::move(status);
  wonder.hp = hp;
  wonder.hp_max = hp_max;
  return wonder;
}

TEST(WonderRulesTest, AWondersCleaningRoundsUpAndAWonderWithoutHitPointsIsNotCleaned) {
  struct Case {
    const char* status;
    int64_t hp, hp_max;
    int percent;
  };
  // In battle, 62,300 of 100,000 is 62.3 and gives 63, so a single hit point left still shows as
  // 1. The status outranks the hit points: WIN gives 100 with none left, LOSE gives 0 with all of
  // them. The ten billion case needs 64-bit arithmetic, and a maximum of zero must not be divided
  // by.
  for (const Case& test :
       {Case{"BATTLE", 99'100, 100'000, 100}, Case{"BATTLE", 1, 100'000, 1},
        Case{"BATTLE", 0, 100'000, 0}, Case{"BATTLE", 62'300, 100'000, 63},
        Case{"BATTLE", 5'000'000'000, 10'000'000'000, 50}, Case{"WIN", 0, 100'000, 100},
        Case{"LOSE", 100'000, 100'000, 0}, Case{"BATTLE", 500, 0, 0}}) {
    EXPECT_EQ(WonderCleanPercent(Wonder(test.status, test.hp, test.hp_max)), test.percent)
        << test.status << " " << test.hp << "/" << test.hp_max;
  }
}

TEST(WonderRulesTest, ALordsShareOfAWonderHasTwoDecimalsRoundedUp) {
  // The size is rounded up and the sign put back: 1.234 becomes 1.24 on the negative side too, and
  // zero carries a plus.
  EXPECT_EQ(WonderShareText(-1'234, 100'000), "-1.24%");
  EXPECT_EQ(WonderShareText(900, 100'000), "+0.90%");
  EXPECT_EQ(WonderShareText(0, 100'000), "+0.00%");
  EXPECT_EQ(WonderShareText(1'234, 0), "+0.00%") << "a wonder without hit points";
}

TEST(WonderRulesTest, TheTierReachedIsTheLastWhoseNeedTheScoreMeets) {
  std::vector<MsgWonderReward> tiers(3);
  tiers[0].need_point = 1'000;
  tiers[1].need_point = 10'000;
  tiers[2].need_point = 50'000;
  EXPECT_EQ(ReachedWonderTier(tiers, 999), std::nullopt);
  // Tier 0 is a real result, so "none reached" has to be nullopt and callers cannot test the index
  // for truth.
  EXPECT_EQ(ReachedWonderTier(tiers, 1'000), 0);
  EXPECT_EQ(ReachedWonderTier(tiers, 10'000), 1) << "exactly the need of the next";
  EXPECT_EQ(ReachedWonderTier(tiers, 70'000'000'000), 2);
  EXPECT_EQ(ReachedWonderTier({}, 5), std::nullopt);
}

TEST(WonderRulesTest, RankBandsAndTheEyesStatusTexts) {
  MsgRewardPlan plan;
  plan.rank_min = 4;
  plan.rank_max = 10;
  EXPECT_EQ(RankBandText(plan), "4 ~ 10");
  plan.rank_min = plan.rank_max = 1;
  EXPECT_EQ(RankBandText(plan), "1");
  EXPECT_EQ(EyeStatusNumber(8), 0);
  EXPECT_EQ(EyeStatusNumber(12), 4);
  EXPECT_EQ(EyeStatusNumber(13), 5);
}

TEST(WonderRulesTest, AWondersIdFindsItsRecordNumberAndBossOnlyAsABareName) {
  const std::vector<MsgWonder> wonders = {Wonder("WIN", 0, 1)};
  // The result points into the caller's vector, so it is good only while that vector lives and is
  // not reallocated.
  EXPECT_EQ(FindWonder(wonders, "WONDER_03"), &wonders[0]);
  EXPECT_EQ(FindWonder(wonders, "WONDER_04"), nullptr);
  EXPECT_EQ(WonderNumber("WONDER_04"), 4);
  EXPECT_EQ(WonderNumber("WONDER"), 0);
  EXPECT_EQ(WonderNumber(""), 0);
  EXPECT_EQ(WonderBossPicture("WONDER_02"), "WorldMap/WONDER_02_BOSS.png");
  // The id becomes part of a path, so one with a slash yields no picture instead of leading to
  // another folder.
  EXPECT_EQ(WonderBossPicture("../Save/profile"), "");
  EXPECT_EQ(WonderBossPicture("a/b"), "");
}

}  // namespace
