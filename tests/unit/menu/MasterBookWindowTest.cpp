#include "Common/Models/GameController.h"
#include "Table/HeroBeadTable.h"
#include "menu/MasterBookSingleWindow.h"
#include "menu/MasterBookWindow.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class MasterBookWindowTest : public support::Stage {
 protected:
  // The lookup's result is dereferenced unchecked, so the id must exist in the table.
  const HeroBeadInfo& Bead(const char* id) { return *HeroBeadTable::Get()->GetHeroBeadInfo(id); }
};

TEST_F(MasterBookWindowTest, ARefusedListEndsTheBookUnseenAndKeepsItsBadge) {
  Game().lord().alert.has_new_hero_master_wiki = true;
  server.Break("hero.masterlist", Fault::Refuse("The book is being rebound."));
  Open<MasterBookWindow>(&scene(), 10);
  player.Settle();
  EXPECT_EQ(open_windows(), 0);
  // The badge may go only once the list has been shown, so a refusal leaves it for another try.
  EXPECT_TRUE(Game().lord().alert.has_new_hero_master_wiki);
  EXPECT_FALSE(player.Sees("Hero Mastery"));
}

TEST_F(MasterBookWindowTest, ABeadOffersItsClaimOnlyOnceEverythingStands) {
  const struct {
    const char* bead;
    int lord_level;
    const char* seen;
  } cases[] = {
      {"BEAD01", 24, "Stamp"},       // Rewarded already, whatever the levels.
      {"BEAD05", 24, "(now Lv.2)"},  // The hero is still short of the goal.
      {"BEAD03", 5, "Lord Lv.8"},    // The hero reached it, but the lord is below the bead.
  };
  for (const auto& [bead, lord_level, seen] : cases) {
    SCOPED_TRACE(bead);
    Game().lord().level = lord_level;
    OpenAndKeep<MasterBookSingleWindow>(&scene(), Bead(bead), 10);
    player.Settle();
    EXPECT_TRUE(player.Sees(seen));
    // Tapping whenever the button is in view makes the count below meaningful: had a row offered
    // the claim, the request would have reached the server.
    if (player.Sees("Receive")) player.Tap("Receive");
    EXPECT_EQ(server.Count("hero.masterreward"), 0);
    // Closes this row's window, so that the next row starts with none open.
    player.PressBack();
    player.Settle();
    EXPECT_EQ(open_windows(), 0);
  }
}

TEST_F(MasterBookWindowTest, ARefusedClaimEndsTheBeadWindowWithNothingClaimed) {
  // High enough for BEAD03, which the table above turns down at lord level 5 with "Lord Lv.8".
  Game().lord().level = 24;
  server.Break("hero.masterreward", Fault::Refuse("The masters are away."));
  // Kept, because its results are read after the window has ended.
  const auto& window = OpenAndKeep<MasterBookSingleWindow>(&scene(), Bead("BEAD03"), 10);
  player.Settle();
  player.Tap("Receive");
  player.WaitUntil("the window ends", [&] { return open_windows() == 0; });
  EXPECT_FALSE(window.claimed());
  EXPECT_TRUE(window.rewarded_ids().empty());
}

}  // namespace
