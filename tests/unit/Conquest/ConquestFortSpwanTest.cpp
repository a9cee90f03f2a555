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

}  // namespace
