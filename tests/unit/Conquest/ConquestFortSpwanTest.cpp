#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// Each side's count stands on the plate of its flag, whether the flag flies alone, beside the other
// side's or in the ring of the player's own party.
TEST_F(ConquestFortSpwanTest, EachCountStandsOnItsFlag) {
  const struct {
    int ally, enemy;
    bool mine;
  } cases[] = {{3, 0, true}, {2, 4, false}, {5, 1, true}, {0, 6, false}};
  for (const auto& c : cases) {
    ScrollViewEx map(&scene(), 1);
    const auto file = AniFileData::AniLoad("Conquest/conquer_map");
    MsgFortSimple fort;
    fort.name = "Stonegate";
    fort.is_open = true;
    fort.ally_party_count = c.ally;
    fort.enemy_party_count = c.enemy;
    fort.has_my_party = c.mine;
    ConquestFortSpwan marker(map, file.get(), 0, fort, MsgLegion{});
    player.Settle();
    std::vector<support::Seen> flags = player.FindAll("Legion_Common:32:1");
    std::ranges::copy(player.FindAll("Legion_Common:32:2"), std::back_inserter(flags));
    for (const int count : {c.ally, c.enemy}) {
      if (count == 0) continue;
      const engine::Rect figure = player.Find(std::to_string(count))->bounds;
      // The innermost part of a flag under the figure's middle.
      std::optional<engine::Rect> under;
      for (const support::Seen& flag : flags) {
        if (!flag.bounds.Contains(figure.Center())) continue;
        if (!under || flag.bounds.width * flag.bounds.height < under->width * under->height) {
          under = flag.bounds;
        }
      }
      ASSERT_TRUE(under) << count << " on no flag";
      EXPECT_EQ(under->Intersection(figure), figure) << count << " runs off its flag";
    }
  }
}

}  // namespace
