/*
 * Checks two rules without a stage: which legion badges are pending and in what order, and where
 * the sub menu puts its entries for a given set of flags.
 */
#include <gmock/gmock.h>

#include "menu/MenuBottomBar.h"
#include "menu/SubMenuLayout.h"
#include "messages/Records.h"

namespace {

using testing::ElementsAre;

TEST(LegionBadgesTest, TakeTurnsInTheirOrder) {
  using enum LegionBadge;
  MsgAlert alert;
  alert.is_ctf_setup_phase = true;
  // A conquest in its setup phase counts only when the second argument is true. That argument also
  // changes the order: the world boss comes last with it and first without it.
  EXPECT_THAT(PendingLegionBadges(alert, false), ElementsAre());
  alert.has_raid_reward = true;
  EXPECT_THAT(PendingLegionBadges(alert, true), ElementsAre(Conquest, Raid));
  alert.has_world_boss = true;
  EXPECT_THAT(PendingLegionBadges(alert, true), ElementsAre(Conquest, Raid, WorldBoss));
  EXPECT_THAT(PendingLegionBadges(alert, false), ElementsAre(WorldBoss, Raid));
}

TEST(SubMenuLayoutTest, EntriesMoveUpButTheHighlightsKeepTheirPlace) {
  using enum SubMenuEntry;
  auto bare = LayOutSubMenu({.forum = true});
  EXPECT_EQ(bare[Highlights].x, 410);
  EXPECT_EQ(bare[Forum].x, 300);
  EXPECT_EQ(bare[Settings].x, 80);
  EXPECT_FALSE(bare.contains(Notices));

  // With every flag set SocialPage gives way, though the community flag and the apple tree
  // together leave it in place.
  auto full = LayOutSubMenu({true, true, true, true, true, true, true, true});
  EXPECT_EQ(full[Highlights].x, 520);
  EXPECT_EQ(full[Community].x, 410);
  EXPECT_EQ(full[Forum].x, 520);
  EXPECT_FALSE(full.contains(SocialPage));

  auto with_tree = LayOutSubMenu({.apple_tree = true, .community = true});
  EXPECT_EQ(with_tree[AppleTree].x, 300);
  EXPECT_EQ(with_tree[Highlights].x, 520);
  EXPECT_TRUE(with_tree.contains(SocialPage));
}

}  // namespace
