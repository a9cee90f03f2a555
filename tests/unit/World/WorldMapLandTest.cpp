#include <gtest/gtest.h>

#include "World/WorldMapArea.h"
#include "World/WorldMapLand.h"

namespace {

TEST(WorldMapLandTest, ATapOpensTheFirstOpenLandUnderItAndOnlyThenTheDungeon) {
  constexpr std::array<bool, 5> kAllOpen{true, true, true, true, true};
  constexpr std::array<bool, 5> kFirstTwoClosed{false, false, true, true, true};
  const struct {
    Point at;
    std::array<bool, 5> open;
    bool dungeon_shown;
    std::optional<int> land;
    bool dungeon;
  } cases[] = {
      // The coast and the mountain overlap at (500, 700): the lower number wins...
      {{500, 700}, kAllOpen, true, 0, false},
      // ...unless it is closed, when the next land under the touch opens.
      {{500, 700}, kFirstTwoClosed, true, 4, false},
      // The desert overlaps the dungeon's corner, and a land comes first.
      {{300, 100}, kAllOpen, true, 2, false},
      {{100, 100}, kAllOpen, true, std::nullopt, true},
      {{100, 100}, kAllOpen, false, std::nullopt, false},
      // The edges are inside: the plain's left and bottom.
      {{0, 988}, kAllOpen, false, 1, false},
      {{0, 989}, kAllOpen, false, std::nullopt, false},
      // A closed land under the touch, and no other: nothing.
      {{100, 900}, kFirstTwoClosed, true, std::nullopt, false},
  };
  for (const auto& each : cases) {
    const LandTap tap = FindLandTap(each.at, each.open, true, each.dungeon_shown);
    EXPECT_EQ(tap.land, each.land) << each.at.x << "," << each.at.y;
    EXPECT_EQ(tap.dungeon, each.dungeon) << each.at.x << "," << each.at.y;
  }
  EXPECT_FALSE(FindLandTap({100, 100}, kAllOpen, false, true).dungeon);
}

TEST(WorldMapAreaTest, OnlyAShortTapInsideTheBandOpensAField) {
  const std::vector<int> tops{100, 350, 600, 850};
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 400}, 395, 1080), 1);
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 400}, 411, 1080), std::nullopt);  // A drag.
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 109}, 109, 1080),
            std::nullopt);  // Under the top bar.
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 131}, 131, 1080), 0);
  // Neighbours share their edge, which belongs to the upper one.
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 380}, 380, 1080), 0);
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 381}, 381, 1080), 1);
  EXPECT_EQ(WorldMapArea::HitField(tops, {721, 400}, 400, 1080), std::nullopt);
  // Within 187 of the bottom, over the menu bar.
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 893}, 893, 1080), std::nullopt);
  EXPECT_EQ(WorldMapArea::HitField(tops, {300, 892}, 892, 1080), 3);
}

}  // namespace
