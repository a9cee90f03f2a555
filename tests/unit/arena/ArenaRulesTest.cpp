// What the arena's buttons lead to, by the record and the lord.
#include <gtest/gtest.h>

#include "arena/ArenaSmallWindowRules.h"

namespace {

// An attack always costs 2000 food here and a paid call 20 runes; the lords below sit on or just
// under these amounts.
MsgArena Record(bool can_fight, int cool, int free_calls) {
  MsgArena arena;
  arena.can_fight = can_fight;
  arena.fight_available_in = cool;
  arena.fight_need_food = 2000;
  arena.refresh_rune = 20;
  arena.free_refresh_count = free_calls;
  return arena;
}

// The order of the checks matters: fights left come first, then the rest, then food. So a lord
// with no food who is still resting is offered the removal of the rest, not told of the food.
TEST(ArenaRules, AnAttackNeedsAFightLeftNoRestAndFood) {
  const ArenaLord fed{.food = 2000, .rune = 0};
  const ArenaLord hurried{.food = 2000, .can_reset_cool = true};
  struct Case {
    MsgArena arena;
    ArenaLord lord;
    ArenaStep step;
  } cases[] = {
      {Record(true, 0, 0), fed, ArenaStep::Attack},
      {Record(true, 0, 0), {.food = 1999}, ArenaStep::LackOfFood},
      {Record(false, 0, 0), fed, ArenaStep::NoFightsLeft},
      {Record(false, 60, 0), hurried, ArenaStep::NoFightsLeft},
      // During the rest, never a battle, however much food.
      {Record(true, 60, 0), fed, ArenaStep::CoolNotForGrade},
      {Record(true, 60, 0), hurried, ArenaStep::OfferCoolRemoval},
      {Record(true, 60, 0), {.food = 0, .can_reset_cool = true}, ArenaStep::OfferCoolRemoval},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(AttackStep(each.arena, each.lord), each.step)
        << each.arena.can_fight << " " << each.arena.fight_available_in << " " << each.lord.food;
  }
}

TEST(ArenaRules, AFreeCallAsksNothingAndAPaidOneTheGradeAndTheRunes) {
  // A default lord, without runes or the grade, is enough when a free call is left.
  EXPECT_EQ(RefreshStep(Record(true, 0, 1), {}), ArenaStep::RefreshFree);
  // The grade is asked before the runes, so 1000 of them don't help.
  EXPECT_EQ(RefreshStep(Record(true, 0, 0), {.rune = 1000}), ArenaStep::RefreshNotForGrade);
  // Exactly the price is enough; one rune less is not.
  EXPECT_EQ(RefreshStep(Record(true, 0, 0), {.rune = 20, .can_refresh = true}),
            ArenaStep::RefreshForRunes);
  EXPECT_EQ(RefreshStep(Record(true, 0, 0), {.rune = 19, .can_refresh = true}),
            ArenaStep::RefreshNoRunes);
}

TEST(ArenaRules, OnlyTheGradeWithTheMostFightsHasNoneToGain) {
  std::vector<MsgVip> grades(3);
  // The grades allow 5, 6 and 7 fights, so only the last has the maximum. A null grade counts as
  // not having it.
  for (int i = 0; i < 3; ++i) grades[i].arena_fight_chance_max = 5 + i;
  EXPECT_TRUE(HasTopFightChance(grades, &grades[2]));
  EXPECT_FALSE(HasTopFightChance(grades, &grades[1]));
  EXPECT_FALSE(HasTopFightChance(grades, nullptr));
}

}  // namespace
