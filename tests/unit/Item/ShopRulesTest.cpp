/*
 * Checks the shop's rules as plain functions, without a scene or a server: sale bonuses, the VIP
 * gauge, refusals of draws, level limits of packages and the order of lists. Small builders fill
 * only the message fields a rule reads. Draws are judged against a drawer state, where a test
 * starts from plenty or from nothing and changes what it wants refused.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Item/ShopRules.h"

namespace {

MsgCashItem Runes(int count, int bonus_pct) {
  MsgCashItem item;
  item.rune_count = count;
  item.bonus_pct = bonus_pct;
  return item;
}

MsgPick Pick(std::string type, std::string cost, int price) {
  MsgPick pick;
  pick.type_pick = std::move(type);
  pick.type_cost = std::move(cost);
  pick.need_cost = price;
  return pick;
}

// Holds enough of everything for the draws below. A test copies it and spoils one field, so that a
// refusal can have only that cause.
constexpr DrawerState kRich{.runes = 5000,
                            .food = 50000,
                            .heroes = 5,
                            .heroes_max = 10,
                            .equips = 3,
                            .equips_max = 60,
                            .palace_level = 30};

TEST(ShopRules, ASaleIsMeasuredAgainstThePackWithoutItsBonus) {
  // The sale is compared with the pack before its bonus: 1100 / 1.10 = 1000, and 1320 is 32% above
  // that, not the 20% it is above 1100. A bonus of -100 would leave a divisor of zero, so the
  // result is 0.
  const struct {
    MsgCashItem item;
    int sale_runes;
    int bonus;
  } cases[] = {
      {Runes(1100, 10), 1320, 32},  // 1100 holds a bonus of 10% over 1000.
      {Runes(500, 0), 600, 20},
      {Runes(0, 10), 1320, 0},  // No runes to compare with.
      {Runes(550, -100), 800, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaleBonusPercent(c.item, Runes(c.sale_runes, 0)), c.bonus) << c.item.rune_count;
  }
}

TEST(ShopRules, AGradeThatNeedsNoPointsShowsAnEmptyGauge) {
  // 250 of 1000 points fill 25%. Needing 0 points gives 0 instead of a division by zero, and 3000
  // of 1000 stops at 100 rather than 300.
  EXPECT_FLOAT_EQ(VipGaugePercent(250, 1000), 25);
  EXPECT_FLOAT_EQ(VipGaugePercent(250, 0), 0);
  EXPECT_FLOAT_EQ(VipGaugePercent(3000, 1000), 100);
}

TEST(ShopRules, DrawsAreCheckedInTheShopsOrder) {
  MsgPick ticketed = Pick("PREMIUM", "RUNE", 300);
  ticketed.ticket_count = 1;
  MsgPick platinum = Pick("PREMIUM_PLATINUM", "RUNE", 1000);
  platinum.ticket_count = 3;
  MsgPick palace = Pick("NORMAL", "FOOD", 5000);
  palace.need_palace_lv = 40;
  // Runes and food are left at their defaults while there is room for heroes and equipment, so
  // only the payment can be refused.
  const DrawerState broke{.heroes = 5, .heroes_max = 10, .equips_max = 60, .palace_level = 30};
  DrawerState full = kRich;
  full.heroes = full.heroes_max;

  // The order of the checks shows where a drawer fails two of them: with no runes and 10 of 10
  // heroes, the answer is NoRunes. Three tickets do not help the platinum draw, and the palace row
  // asks for level 40 of a palace at 30.
  const struct {
    const char* what;
    MsgPick pick;
    DrawerState drawer;
    DrawRefusal refusal;
  } cases[] = {
      {"a ticket pays for a premium draw", ticketed, broke, DrawRefusal::None},
      {"a platinum draw always costs runes", platinum, broke, DrawRefusal::NoRunes},
      {"runes come before room", Pick("PREMIUM", "RUNE", 300),
       DrawerState{.heroes = 10, .heroes_max = 10}, DrawRefusal::NoRunes},
      {"a full roster", Pick("NORMAL", "FOOD", 5000), full, DrawRefusal::HeroSlots},
      {"a palace too low", palace, kRich, DrawRefusal::PalaceLevel},
      {"a normal draw checks no food here", Pick("NORMAL", "FOOD", 5000), broke, DrawRefusal::None},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckHeroDraw(c.pick, c.drawer), c.refusal) << c.what;

  DrawerState bag = kRich;
  bag.equips = bag.equips_max;
  EXPECT_EQ(CheckEquipDraw(Pick("EQUIP", "RUNE", 200), bag), DrawRefusal::Bag);
  // Unlike the normal hero draw, an equipment draw paid in food is refused here when the food is
  // short.
  EXPECT_EQ(CheckEquipDraw(Pick("EQUIP_GOLD", "FOOD", 20000), broke), DrawRefusal::NoFood);
  EXPECT_EQ(CheckEquipDraw(Pick("EQUIP", "RUNE", 200), broke), DrawRefusal::NoRunes);
  EXPECT_EQ(CheckEquipDraw(Pick("EQUIP", "RUNE", 200), kRich), DrawRefusal::None);
}

TEST(ShopRules, OnlyTheLimitsThatAreSetBindAPackage) {
  MsgPackItem package;
  // A limit binds through its is_set flag, so a package with neither flag set is open to level 1.
  // The lower limit itself is inside: 10 passes and 9 does not.
  EXPECT_FALSE(IsOutsideLevelLimits(package, 1));
  package.lv_min = 10;
  package.is_set.lv_min = true;
  EXPECT_TRUE(IsOutsideLevelLimits(package, 9));
  EXPECT_FALSE(IsOutsideLevelLimits(package, 10));
  package.lv_max = 20;
  package.is_set.lv_max = true;
  EXPECT_TRUE(IsOutsideLevelLimits(package, 21));
}

TEST(ShopRules, TheLastGradeHasNoRowAndAMissingOneLeavesAGap) {
  std::vector<MsgVip> grades(5);
  // Five grades with the ids 0 to 4 give four rows, 0 to 3.
  for (int i = 0; i < 5; ++i) grades[i].id = std::to_string(i);
  auto rows = VipInfoRows(grades, 11);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].number, 3);
  EXPECT_EQ(rows[3].grade->id, "3");

  // Rows find their grade by id, not by position. With id 1 gone the rows are 0, 2 and 3, so
  // number 2 moves up to index 1 and nothing fills the gap.
  grades[1].id = "9";
  rows = VipInfoRows(grades, 11);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].number, 2);
  EXPECT_EQ(VipInfoRows(grades, 2).size(), 1u);
  EXPECT_TRUE(VipInfoRows({}, 11).empty());
}

TEST(ShopRules, ListsPutMoneyAndTheServerFirst) {
  MsgPackItem cash, sale;
  cash.type = "CASH";
  sale.type = "SALE";
  const auto packages = CombinedPackages({cash}, {sale});
  ASSERT_EQ(packages.size(), 2u);
  EXPECT_EQ(packages.front().type, "CASH");

  MsgShopItem global, own;
  global.id = "G";
  own.id = "O";
  EXPECT_EQ(ChaosList({global}, {own}).front().id, "G");
  EXPECT_EQ(SumRunes(std::vector{500, 50}), 550);
  // The true sum of 4,000,000,000 does not fit an int, so the result stops at the largest int
  // instead of wrapping round.
  EXPECT_EQ(SumRunes(std::vector{2'000'000'000, 2'000'000'000}), std::numeric_limits<int>::max());
}

}  // namespace
