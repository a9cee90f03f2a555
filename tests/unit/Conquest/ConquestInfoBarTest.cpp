#include "Conquest/ConquestInfoBar.h"
#include "messages/Records.h"
#include "support/Stage.h"

namespace {

using ConquestInfoBarTest = support::Stage;

// Each side's count stands clear of the crossed swords beside it, however long it is.
TEST_F(ConquestInfoBarTest, TheCountsStandClearOfTheSwords) {
  MsgCtf ctf;
  ctf.battle_phase = "SETUP";
  ctf.ally_unit_count = 750;
  ctf.enemy_unit_count = 1050000;
  ctf.legions.resize(2);
  ConquestInfoBar bar(&scene(), ctf, 2);
  player.Settle();
  const std::vector<support::Seen> swords = player.FindAll("Troops");
  ASSERT_EQ(swords.size(), 2u);
  for (const char* count : {"750", "1050000"}) {
    const engine::Rect text = player.Find(count)->bounds;
    for (const support::Seen& sword : swords) {
      EXPECT_TRUE(text.Intersection(sword.bounds).IsEmpty()) << count;
    }
  }
}

}  // namespace
