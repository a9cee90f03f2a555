/*
 * Checks the rules for legion skills, prices, the soul shop and rankings as plain functions, with
 * no stage or server. Small builders make messages with just the fields a test cares about, and
 * the rest keep their defaults. Many cases sit right at a limit, so moving a comparison by one
 * shows up here.
 */
#include <gtest/gtest.h>

#include "legion/ActiveSkillUseWindow.h"
#include "legion/LegionSkillRules.h"
#include "legion/SealLogWindow.h"

namespace {

// Every price starts as a legion seal; a test that needs another kind overwrites type_cost.
MsgCost Cost(const char* id, int need, int have) {
  MsgCost cost;
  cost.type_cost = "LEGION_SEAL";
  cost.cost_id = id;
  cost.need_count = need;
  cost.have_count = have;
  return cost;
}

MsgLegionSkillPrecede Needs(const char* id, int level) {
  MsgLegionSkillPrecede need;
  need.need_id = id;
  need.need_lv = level;
  return need;
}

// The first argument names the offer, the second the thing it sells. Splitting and restocking go
// by the second.
MsgSoulshopItem Offer(const char* id, const char* item, int have = 0) {
  MsgSoulshopItem offer;
  offer.id = id;
  offer.item.id = item;
  offer.have_count = have;
  return offer;
}

TEST(BossPointPercentTest, AShareOfTheMaximumAndNothingWithoutOne) {
  EXPECT_EQ(BossPointPercent(1800, 3000), 60);
  EXPECT_EQ(BossPointPercent(3000, 3000), 100);
  EXPECT_EQ(BossPointPercent(0, 3000), 0);
  // Without a maximum the share is 0, and no division by zero may happen.
  EXPECT_EQ(BossPointPercent(500, 0), 0);
  EXPECT_EQ(BossPointPercent(2'000'000'000, 2'000'000'000), 100);  // No overflow on the way.
}

TEST(ActiveSkillRowTest, TheFourFixedSkillsKeepTheirRowsWhereverTheyAreListed) {
  std::vector<MsgLegionActiveSkill> skills(3);
  skills[0]._id = "SKILL8003";
  skills[1]._id = "SUMMON_WORLD_BOSS";
  skills[2]._id = "SKILL8001";
  // The row follows from the id, not from the index passed in: SKILL8003 is listed first yet sits
  // in row 2.
  EXPECT_EQ(ActiveSkillRow(skills[0], 0), 2);
  EXPECT_EQ(ActiveSkillRow(skills[1], 1), 1);
  EXPECT_EQ(ActiveSkillRow(skills[2], 2), 0);
  // The count is the highest row in use plus one, not the number of skills.
  EXPECT_EQ(ActiveSkillRows(skills), 3);
  // Sent alone, the third fixed skill still sits in its row, which the list must reach.
  EXPECT_EQ(ActiveSkillRows(std::span(skills).first(1)), 3);
  EXPECT_EQ(ActiveSkillRows({}), 0);
}

TEST(IsPassiveLockedTest, OnlyASkillNotYetLearntWaitsForItsPrerequisites) {
  std::vector<MsgLegionSkill> tree(3);
  tree[0]._id = "LSKILL00";
  tree[0].level = 2;
  tree[1]._id = "LSKILL02";
  tree[1].preceding_skills = {Needs("LSKILL00", 2)};
  tree[2]._id = "LSKILL03";
  tree[2].preceding_skills = {Needs("LSKILL00", 2), Needs("LSKILL99", 1)};
  EXPECT_FALSE(IsPassiveLocked(tree[1], tree));  // Met.
  EXPECT_TRUE(IsPassiveLocked(tree[2], tree));   // One names no skill of the tree.
  tree[2].level = 1;
  EXPECT_FALSE(IsPassiveLocked(tree[2], tree));  // Learnt: never locked.
  // One level short of the 2 that tree[1] asks for, so it locks again.
  tree[0].level = 1;
  EXPECT_TRUE(IsPassiveLocked(tree[1], tree));
}

TEST(SplitSoulshopTest, AnItemOfferedAgainGoesToTheFurtherOffers) {
  // Only the first offer of each item goes to first, and both lists keep the order sent: BRONZE
  // puts A there and leaves B and D for further.
  const auto offers = SplitSoulshop(
      {Offer("A", "BRONZE"), Offer("B", "BRONZE"), Offer("C", "SILVER"), Offer("D", "BRONZE")});
  ASSERT_EQ(offers.first.size(), 2u);
  EXPECT_EQ(offers.first[0].id, "A");
  EXPECT_EQ(offers.first[1].id, "C");
  ASSERT_EQ(offers.further.size(), 2u);
  EXPECT_EQ(offers.further[0].id, "B");
  EXPECT_EQ(offers.further[1].id, "D");
}

TEST(RefreshCostsTest, ANewStockReachesEveryPriceThatNamesIt) {
  std::vector<MsgLegionActiveSkill> active(1);
  active[0].costs = {Cost("BRONZE", 2, 3), Cost("SILVER", 1, 1)};
  std::vector<MsgLegionSkill> passive(2);
  passive[0].next_costs = {Cost("BRONZE", 5, 3)};
  passive[1].next_costs = {Cost("SILVER", 2, 1)};

  // The stock is matched by item, so the BRONZE prices go from 3 to 8 in both lists although the
  // offer is called SHOP. SILVER keeps its 1.
  RefreshCostsFromOffer(active, passive, Offer("SHOP", "BRONZE", 8));
  EXPECT_EQ(active[0].costs[0].have_count, 8);
  EXPECT_EQ(active[0].costs[1].have_count, 1);
  EXPECT_EQ(passive[0].next_costs[0].have_count, 8);

  // A raised skill's own prices tell the stock it left.
  passive[0].next_costs[0].have_count = 3;
  // The prices handed in belong to passive, which is being updated too, so reading and writing may
  // meet in the same list.
  RefreshCostsFrom(active, passive, passive[0].next_costs);
  EXPECT_EQ(active[0].costs[0].have_count, 3);
  EXPECT_EQ(passive[1].next_costs[0].have_count, 1);
}

TEST(PaidFromTest, GoldFoodAndRunesLeaveThePurseAndSealsAndItemsDoNot) {
  const auto price = [](const char* type, int need) {
    MsgCost cost = Cost(type, need, 0);
    cost.type_cost = type;
    return cost;
  };
  const std::vector<MsgCost> costs = {price("GOLD", 2000), price("FOOD", 300), price("RUNE", 5),
                                      price("LEGION_SEAL", 2), price("ITEM", 4)};
  // Only the first three prices are deducted: 200000 - 2000, 1000 - 300 and 50 - 5. The extra
  // parentheses keep the macro from splitting the expected value at its commas.
  EXPECT_EQ(PaidFrom({.gold = 200000, .food = 1000, .rune = 50}, costs),
            (Purse{.gold = 198000, .food = 700, .rune = 45}));
  EXPECT_EQ(PaidFrom({.gold = 10}, {}), Purse{.gold = 10});
}

TEST(CanUseActiveSkillTest, EveryConditionMustHold) {
  MsgLegionActiveSkill skill;
  skill.need_boss_point = 300;
  skill.daily_remains = 1;
  skill.type_permission = "LEADER";
  skill.costs = {Cost("BRONZE", 2, 2)};
  // This passes with exactly the points, uses and stock required. Each refusal below then breaks a
  // single condition, which is why daily_remains is put back to 1 before the stock is lowered.
  EXPECT_TRUE(CanUseActiveSkill(skill, 300, /*officer=*/true));
  EXPECT_FALSE(CanUseActiveSkill(skill, 300, /*officer=*/false));
  EXPECT_FALSE(CanUseActiveSkill(skill, 299, true));
  skill.type_permission = "ALL";
  EXPECT_TRUE(CanUseActiveSkill(skill, 300, false));
  skill.daily_remains = 0;
  EXPECT_FALSE(CanUseActiveSkill(skill, 300, true));
  skill.daily_remains = 1;
  skill.costs[0].have_count = 1;
  EXPECT_FALSE(CanUseActiveSkill(skill, 300, true));
}

TEST(IsLegionOfficerTest, TheLeaderOrAViceLeader) {
  MsgLegion legion;
  legion.vice_leader_ids = {"lord-2"};
  // Being listed as a regular member as well does not cost lord-2 the office. The leader, lord-1,
  // is in neither list and passes on the flag alone.
  legion.regular_member_ids = {"lord-2", "lord-3"};
  EXPECT_TRUE(IsLegionOfficer(legion, true, "lord-1"));
  EXPECT_TRUE(IsLegionOfficer(legion, false, "lord-2"));
  EXPECT_FALSE(IsLegionOfficer(legion, false, "lord-3"));
}

TEST(CostColumnsTest, TheFirstColumnMovesLeftForMorePrices) {
  // Indexed by the number of prices. Counts without a layout of their own, 0 and 5, fall back to
  // the single price's 320; for donations 4 does so too.
  const int skill[] = {320, 320, 240, 160, 75, 320};
  const int donation[] = {320, 320, 220, 140, 320, 320};
  for (int count = 0; count < 6; ++count) {
    EXPECT_EQ(SkillCostStartX(count), skill[count]) << count;
    EXPECT_EQ(DonationCostStartX(count), donation[count]) << count;
  }
}

TEST(SealRankingTest, DonorsFillTheBandsInOrderAndTheListGrowsWithThem) {
  // The height does not follow from the band count alone: 8 and 13 donors both fill four bands but
  // need 1484 and 2072, while 13 and 14 share a height across two counts. An empty list still
  // takes 252, and from 21 donors on the height stays at 2540.
  const struct {
    int donors, bands, height;
  } kCases[] = {{0, 0, 252},   {1, 1, 252},   {2, 2, 548},   {3, 2, 548},
                {4, 3, 956},   {7, 3, 956},   {8, 4, 1484},  {13, 4, 2072},
                {14, 5, 2072}, {21, 6, 2540}, {25, 6, 2540}, {40, 6, 2540}};
  for (const auto& [donors, bands, height] : kCases) {
    EXPECT_EQ(SealBandCount(donors), bands) << donors;
    EXPECT_EQ(SealRankingHeight(donors), height) << donors;
  }
}

TEST(PeerageRankTextTest, OneRankOrARange) {
  MsgPeerage duke;
  duke.name = "Duke";
  duke.rank_min = duke.rank_max = 1;
  // Equal ends give one number, different ends a range with a tilde. The suffix goes inside the
  // parentheses as passed, so it has to bring its own leading space.
  EXPECT_EQ(PeerageRankText(duke, " rank"), "Duke(1 rank)");
  MsgPeerage earl = duke;
  earl.name = "Earl";
  earl.rank_min = 4;
  earl.rank_max = 7;
  EXPECT_EQ(PeerageRankText(earl, " rank"), "Earl(4~7 rank)");
}

}  // namespace
