/*
 * Checks that a legion's data reaches the lord through the member with the lord's own id, and that
 * scouting results are kept for listed lords.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "Common/Models/LegionModel.h"
#include "Common/Models/LegionScout.h"
#include "support/FromJson.h"

namespace {

using support::FromJson;

TEST(LegionModelTest, OnlyThePlayersOwnEntryUpdatesTheLord) {
  Game().ResetLord(FromJson<MsgLord>(R"({"id": "me"})"));
  auto single = FromJson<MsgLegionSingle>(
      R"({"members": [{"id": "other", "might": 1}], "applicants_count": 3})");
  LegionModel model(single);
  EXPECT_EQ(Game().lord().might, 0);

  single.members.push_back(FromJson<MsgLegionMember>(R"({"id": "me", "might": 2})"));
  model.SetModel(single);
  EXPECT_EQ(Game().lord().might, 2);

  // An empty legion has to clear the members and the 3 applicants of the one before.
  model.SetLegion({});
  EXPECT_TRUE(model.members.empty());
  EXPECT_EQ(model.applicants_count, 0);
  // There is no fixture here to do it, and the lord "me" would otherwise live on into later tests.
  GameController::DestroyGameController();
}

TEST(LegionScoutTest, RemembersTheReconnaissanceOfListedLords) {
  LegionScout scout;
  scout.SetScout("listed");
  EXPECT_FALSE(scout.IsOpenCheck("listed"));

  scout.SetOpenCheck("listed", {.gold = 5, .food = 6});
  scout.SetOpenCheck("stranger", {.gold = 7});
  // Listing a lord again must not wipe what was found out about him.
  scout.SetScout("listed");
  EXPECT_EQ(scout.IsOpenCheck("listed").value().food, 6);
  EXPECT_FALSE(scout.IsOpenCheck("stranger"));
}

}  // namespace
