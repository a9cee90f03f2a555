/*
 * Checks the new world's rules by plain calls with figures, without a stage or a server: menu
 * button places, scan and tap distances, the order and sides of marches, typed coordinates and the
 * wonder event's model. At and March build the objects and marches that the march rules take. Many
 * rows sit right on a limit, so a moved threshold shows up as a failed row.
 */
#include <gmock/gmock.h>

#include "Common/Models/WonderEventModel.h"
#include "NewWorld/MapJumpWindow.h"
#include "NewWorld/NewWorldMiniMap.h"
#include "NewWorld/NewWorldTileLayer.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(NewWorldRulesTest, AMenusButtonsGoAroundTheObjectByItsLayout) {
  struct Case {
    int layout, index;
    Vec2 offset;
  };
  // An index past a layout's last button takes that button's place: 7 in layout 2 gives the point
  // of 1, and 9 in layout 5 that of 4.
  for (const Case& test :
       {Case{2, 0, {-80, 100}}, Case{2, 1, {80, 100}}, Case{2, 7, {80, 100}}, Case{3, 1, {0, 130}},
        Case{3, 2, {130, 0}}, Case{4, 3, {0, -130}}, Case{5, 3, {-80, -100}}, Case{5, 4, {60, 100}},
        Case{5, 9, {60, 100}}, Case{1, 0, {0, 130}}, Case{6, 2, {0, 130}}}) {
    EXPECT_EQ(GetPoint(test.layout, test.index), test.offset) << test.layout << " " << test.index;
  }
}

TEST(NewWorldRulesTest, AScanIsDueBeyondThirtyTilesAndATapWithinTenPoints) {
  // The distance is the sum over both axes, and 30 itself is not enough: 20 + 11 is due, 20 + 10
  // is not.
  EXPECT_TRUE(IsScanDue({0, 0}, {20, 11}));
  EXPECT_FALSE(IsScanDue({0, 0}, {20, 10}));
  EXPECT_TRUE(IsScanDue({40, 40}, {10, 39}));
  EXPECT_TRUE(IsTap({100, 100}, {106, 108}));
  EXPECT_FALSE(IsTap({100, 100}, {111, 100}));
}

MsgWorldMapObject At(int x, int y, bool ally = false, std::string place = {}) {
  MsgWorldMapObject object;
  object.x = x;
  object.y = y;
  object.is_ally = ally;
  object.place_id = std::move(place);
  return object;
}

MsgWorldMapActor March(std::string action, MsgWorldMapObject from, MsgWorldMapObject to) {
  MsgWorldMapActor march;
  march.action_id = std::move(action);
  march.home = std::move(from);
  march.dest = std::move(to);
  // Read from the member, as the action parameter has been moved from by now.
  march.task_id = march.action_id;
  return march;
}

TEST(NewWorldRulesTest, MarchesAreDrawnByKindAndBarredWhenTheyConcernThePlayer) {
  std::vector<MsgWorldMapActor> marches{March("HOME", {}, {}), March("BATTLE", {}, {}),
                                        March("CHECK_RES", {}, {}), March("TAKE_FOOD", {}, {}),
                                        March("SCOUT", {}, {})};
  SortMarches(marches);
  std::vector<int> order;
  for (const MsgWorldMapActor& march : marches) order.push_back(GetActionSortNo(march.action_id));
  EXPECT_THAT(order, ElementsAre(0, 0, 1, 3, 4));

  const MsgWorldMapObject home = At(10, 10);
  const std::vector<std::string> taken{"pot-1"};
  struct Case {
    MsgWorldMapActor march;
    bool has_bar, ally;
  };
  // The start at (10, 10) is the player's castle, so the first march is on the player's side
  // without the ally flag. An enemy's march on the held pot-1 has a bar, an ally's to the same pot
  // has none. The HOME march counts as an ally's through its destination, since its start at (30,
  // 30) is not one.
  for (const Case& test : {
           Case{March("TAKE_GOLD", At(10, 10), At(30, 30, false, "pot-2")), true, true},
           Case{March("BATTLE", At(50, 50), At(30, 30, false, "pot-1")), true, false},
           Case{March("BATTLE", At(50, 50, true), At(30, 30, false, "pot-1")), false, true},
           Case{March("BATTLE", At(50, 50, true), At(10, 10)), true, true},
           Case{March("HOME", At(30, 30), At(50, 50, true)), false, true},
           Case{March("BATTLE", At(50, 50), At(60, 60)), false, false},
       }) {
    const MarchSides sides = SidesOf(test.march, home, taken);
    EXPECT_EQ(sides.has_bar, test.has_bar) << test.march.action_id << " " << test.march.home.x;
    EXPECT_EQ(sides.ally, test.ally) << test.march.action_id << " " << test.march.home.x;
  }
}

TEST(NewWorldRulesTest, ATypedCoordinateIsItsLeadingNumberInsideTheMap) {
  // The number ends at the first character that cannot continue it, so 1-2 gives 1, yet the letter
  // in 12a refuses the whole entry. On a side of 128 the range is 1 to 127: 0 is refused.
  EXPECT_EQ(TakeCoordinate("12.7", 128), 12);
  EXPECT_EQ(TakeCoordinate("1-2", 128), 1);
  EXPECT_EQ(TakeCoordinate("127", 128), 127);
  for (const char* refused : {"0", "128", "-3", "", "12a", "abc"}) {
    EXPECT_FALSE(TakeCoordinate(refused, 128)) << refused;
  }
  EXPECT_TRUE(isStringDouble("+1.5"));
  EXPECT_FALSE(isStringDouble("1 2"));
}

TEST(NewWorldRulesTest, ASecondTapCloseToTheFirstOnTheMapJumps) {
  // A first tap at (-1, -1) means there was none: (5, 5) is 6 away on each axis, as in the
  // accepted pair below, and still does not jump. The axes are measured separately, with 6 allowed
  // and 7 too far.
  EXPECT_FALSE(IsJumpTap({-1, -1}, {5, 5}));
  EXPECT_TRUE(IsJumpTap({10, 10}, {16, 4}));
  EXPECT_FALSE(IsJumpTap({10, 10}, {17, 10}));
  // Near the corner of the map, a tap off it is no place to go.
  EXPECT_FALSE(IsJumpTap({1, 1}, {-1, -1}));
}

TEST(NewWorldRulesTest, TheEyeShowsHowCleanTheWondersAre) {
  MsgWorldmapIndexResponse reply;
  reply.wonder_event.type_phase = "NONE";
  for (const auto& [permil, group] :
       {std::pair(0, 8), {199, 8}, {200, 9}, {599, 10}, {799, 11}, {998, 12}, {999, 13}}) {
    reply.wonder_event.progress_permil = permil;
    EXPECT_EQ(WonderEventModel(reply).GetEyeAniNo(), group) << permil;
  }
  reply.wonder_event.type_phase = "PHASE2";
  reply.wonder_event.progress_permil = 0;
  // Filled only after the loop, because a model takes the plans out of the reply it is built from
  // and leaves the reply's list empty.
  reply.invader_reward_plans.resize(2);
  const WonderEventModel phase(reply);
  EXPECT_EQ(phase.GetEyeAniNo(), 13);
  EXPECT_TRUE(phase.IsPhase());
  EXPECT_EQ(phase.invader_reward_plans().size(), 2u);
  EXPECT_TRUE(reply.invader_reward_plans.empty());
}

}  // namespace
