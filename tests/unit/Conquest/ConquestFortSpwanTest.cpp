#include "Common/Widgets/ScrollViewEx.h"
#include "Conquest/ConquestFortSpwan.h"
#include "animation/AniFileData.h"
#include "messages/Records.h"
#include "support/Stage.h"

namespace {

using ConquestFortSpwanTest = support::Stage;

// A fort that is not open wears the common lock and no flags, whatever parties it has.
TEST_F(ConquestFortSpwanTest, AClosedFortShowsTheLockAndNoFlags) {
  ScrollViewEx map(&scene(), 1);
  const auto file = AniFileData::AniLoad("Conquest/conquer_map");
  MsgFortSimple fort;
  fort.name = "Hollow Keep";
  fort.is_open = false;
  fort.ally_party_count = 2;
  fort.enemy_party_count = 3;
  ConquestFortSpwan marker(map, file.get(), 0, fort, MsgLegion{});
  player.Settle();
  EXPECT_EQ(player.Find("Locked")->source, "Menu_Common:7:1");
  EXPECT_TRUE(player.Sees("Hollow Keep"));
  EXPECT_FALSE(player.SeesExactly("2"));
  EXPECT_FALSE(player.SeesExactly("3"));
}

// The fort's name stands on its plate at the foot of the picture, where the head of the map above
// does not cover it.
TEST_F(ConquestFortSpwanTest, TheNameStandsAtTheFortsFoot) {
  ScrollViewEx map(&scene(), 1);
  const auto file = AniFileData::AniLoad("Conquest/conquer_map");
  MsgFortSimple fort;
  fort.name = "Hollow Keep";
  fort.is_open = true;
  ConquestFortSpwan marker(map, file.get(), 0, fort, MsgLegion{});
  player.Settle();
  const auto picture = player.Find("conquer_map:1:0");
  const auto name = player.Find("Hollow Keep");
  ASSERT_TRUE(picture && name);
  EXPECT_GT(name->bounds.Center().y, picture->bounds.MaxY());
}

}  // namespace
