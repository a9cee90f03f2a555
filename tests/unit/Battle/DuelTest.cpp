/*
 * Checks the plan of a duel, which is a list of alternating blows computed from two powers, the
 * provoker and the winner, and the bar that displays a duel's shares. The plan is tested as a
 * plain function, while the bar needs a stage and time.
 */
#include <gmock/gmock.h>

#include "Battle/Duel/ManToManHpBar.h"
#include "Battle/Duel/MantToManScenarioBattleManager.h"
#include "support/Stage.h"

namespace {

using MANTOMAN_CARDTYPE::Enemy;
using MANTOMAN_CARDTYPE::Friendly;

// Blows alternate from the provoker and the winner strikes last, so a winning provoker gives an
// odd number and a losing one needs one more. The count goes by the ratio either way round: 4 to 1
// takes 1 blow, 3 to 1 takes 9, 2 to 1 takes 13. A power of 0 must not break the division.
TEST(DuelPlan, IsShorterTheMoreUnevenTheMatch) {
  const struct {
    float friendly, enemy;
    std::size_t blows;  // When the provoker wins; one more otherwise.
  } kCases[] = {{100, 400, 1},  {400, 100, 1},  {100, 300, 9}, {100, 250, 9},
                {100, 200, 13}, {100, 100, 13}, {50, 0, 1},    {0, 0, 13}};
  for (const auto& [friendly, enemy, blows] : kCases) {
    SCOPED_TRACE(testing::Message() << friendly << " against " << enemy);
    EXPECT_EQ(PlanDuel(friendly, enemy, Friendly, Friendly).size(), blows);
    EXPECT_EQ(PlanDuel(friendly, enemy, Friendly, Enemy).size(), blows + 1);
  }
}

TEST(DuelPlan, FollowsTheSeededGenerator) {
  // The weaker friendly side seeds with 0, whose first two numbers end in 14 and 40.
  const auto blows = PlanDuel(100, 250, Enemy, Friendly);
  // The plain steps are 90 and 80, shifted by the random number: 90 + 3.6 = 93.6 and 80 + 1 = 81.
  EXPECT_FLOAT_EQ(blows[0].hp_left, 90 - (14 - 50) / 10.0f);
  EXPECT_FLOAT_EQ(blows[1].hp_left, 80 - (40 - 50) / 10.0f);
  EXPECT_EQ(PlanDuel(100, 250, Enemy, Friendly), blows);
  EXPECT_NE(PlanDuel(250, 100, Enemy, Friendly), blows);
}

TEST(DuelPlan, AlwaysLeavesTheReportsWinnerStanding) {
  for (int power = 1; power <= 3000; ++power) {
    for (const auto provoker : {Friendly, Enemy}) {
      for (const auto winner : {Friendly, Enemy}) {
        // Indexed by side, and 1 - turn is the opponent, so the two enumerators must be 0 and 1.
        float hp[] = {100, 100};
        int turn = provoker;
        for (const DuelBlow& blow : PlanDuel(power, 700, provoker, winner)) {
          ASSERT_EQ(blow.striker, turn) << power;
          ASSERT_GT(hp[turn], 0) << power;
          turn = 1 - turn;
          ASSERT_LT(blow.hp_left, hp[turn]) << power;
          hp[turn] = blow.hp_left;
        }
        ASSERT_GT(hp[winner], 0) << power;
        // The loser must end at exactly 0, not merely close to it.
        ASSERT_EQ(hp[1 - winner], 0) << power;
      }
    }
  }
}

using TugOfWarBar = support::Stage;

TEST_F(TugOfWarBar, ShowsItsSharesOnceTheValueIsStill) {
  auto* bar = scene().AddChild(engine::MakeRef<ManToManHpBar>());
  bar->SetPosition(150, 600);
  bar->CreateHpBar();
  bar->SetHpPos(60, true);
  player.Wait(300ms);
  // A new value restarts the delay. 300 ms later the label still reads 50, although 600 ms have
  // passed since the first value; at 500 ms it shows 72 and the rest, 100 - 72 = 28.
  bar->SetHpPos(72, true);
  player.Wait(300ms);
  EXPECT_TRUE(player.Sees("50"));
  player.Wait(200ms);
  EXPECT_TRUE(player.Sees("72"));
  EXPECT_TRUE(player.Sees("28"));
}

}  // namespace
