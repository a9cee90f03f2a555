/*
 * Checks that a flying node still bobs, within 4 units, after one enormous time step.
 */
#include <gtest/gtest.h>

#include "Battle/Objects/MovementController.h"

TEST(MovementController, KeepsBobbingInPlaceAfterAFrameOfMonths) {
  const auto card = engine::MakeRef<engine::Node>();
  MovementController movement(*card);
  movement.Fly();
  // Floats near 2e7 lie 2 apart, so a running time kept at that size would swallow the 0.25 added
  // next and the node would freeze.
  movement.Update(2e7f);

  const float before = card->GetPosition().y;
  movement.Update(0.25f);
  EXPECT_NE(card->GetPosition().y, before);
  EXPECT_NEAR(card->GetPosition().y, 0, 4);
}
