/*
 * Builds three cards from one member record and checks, by the text drawn, how they are laid out.
 * The player is made the leader first; the cards are then a leader's, an ordinary member's and an
 * applicant's.
 */
#include "Common/Models/GameController.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionBox.h"
#include "support/FromJson.h"
#include "support/Stage.h"

namespace {

class LegionBoxTest : public support::Stage {};

TEST_F(LegionBoxTest, OnlyACardThatCanBeManagedLeavesRoomForTheButton) {
  const auto member = support::FromJson<MsgLegionMember>(R"({
      "name": "Ravenna", "level": 24, "medal_raid": 120, "medal_pvp": 45, "medal_remains": 165,
      "head_hero": {"card_id": "ALDRIC", "grade": "RARE"}})");
  Game().lord().is_leader = true;
  const LegionBoxOptions cards[] = {
      {.kind = LegionBoxKind::Member, .index = 76, .x = 32, .member_is_leader = true},
      {.kind = LegionBoxKind::Member, .x = 32},
      {.kind = LegionBoxKind::Applicant, .x = 32}};
  constexpr int kPitch = 150;
  int y = 0;
  for (const LegionBoxOptions& options : cards) {
    const auto card = engine::MakeRef<engine::Sprite>();
    LayerAddSprite(&scene(), card, {60, y += kPitch});
    CreateLegionBox(member, card.get(), options);
  }
  player.Screenshot("legion-member-cards");

  // The index counts from zero, so 76 is shown as 77.
  EXPECT_TRUE(player.SeesExactly("77"));
  // No other number in the record reads 165, so each card yields exactly one match.
  const auto medals = player.FindAll("165");
  ASSERT_EQ(medals.size(), 3u);
  // Cards laid out alike would have these figures 150 apart; 125 shows that the two differ by 25
  // in where they place them.
  EXPECT_NEAR(std::abs(medals[1].bounds.y - medals[0].bounds.y), kPitch - 25, 1);
}

}  // namespace
