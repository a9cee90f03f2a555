#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Item/DepositView.h"
#include "support/DrawnRecord.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

// The left edges of the top row's cells whose picture comes from `folder`, left to right.
std::vector<int> TopRowLefts(std::string_view folder) {
  const std::vector<support::Seen> seen = support::Look();
  float top = 1e6f;
  for (const auto& cell : seen) {
    if (cell.source.starts_with(folder)) top = std::min(top, cell.bounds.y);
  }
  std::set<int> lefts;  // A shining piece has a copy of its picture on it.
  for (const auto& cell : seen) {
    if (cell.source.starts_with(folder) && std::abs(cell.bounds.y - top) < 1) {
      lefts.insert(static_cast<int>(std::lround(cell.bounds.x)));
    }
  }
  return {lefts.begin(), lefts.end()};
}

class DepositViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit([](standins::Account& account) { account.Item("GOLD_POUCH").is_vault_ok = false; });
    SignIn();
  }
};

TEST_F(DepositViewTest, TheVaultPickerListsOnlyWhatTheVaultTakesAndCancelForgetsTheChoice) {
  auto& picker = OpenAndKeep<DepositView>(&scene(), 10, true);
  player.WaitFor("Nothing selected");
  EXPECT_FALSE(player.Sees("Item/GOLD_POUCH.png"));
  player.Tap("Item/EXP_TOME.png");
  EXPECT_EQ(picker.GetSelected().type_reward, "EXP_TOME");
  player.Tap("Weapon");
  player.WaitFor("EquipIcon/SWORD_LEG.PNG");
  EXPECT_FALSE(player.Sees("EquipIcon/BOW_NOR.PNG"));  // Worn.
  EXPECT_FALSE(player.Sees("EquipIcon/AXE_EPI.PNG"));  // Protected.
  EXPECT_FALSE(player.Sees("EquipIcon/AXE_SPE.PNG"));  // Not for the vault.
  player.Screenshot("storage-vault-picker");
  player.Tap("EquipIcon/SWORD_LEG.PNG");
  EXPECT_EQ(picker.GetSelected().name, "Dragon Fang");
  EXPECT_EQ(picker.GetSelected().value, 1);
  player.Tap("Cancel");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(picker.GetSelected().id.empty());
  EXPECT_TRUE(picker.GetSelected().name.empty());
}

// The list begins 23 in from the screen's edge, and its cells 23 in from the list's: six to a row,
// 106 apart, items and equipment alike.
TEST_F(DepositViewTest, TheCellsStandSixToARowInsideTheListsMargin) {
  Open<DepositView>(&scene(), 10, false);
  player.WaitFor("Nothing selected");
  const std::vector<int> expected{46, 152, 258, 364, 470, 576};
  EXPECT_EQ(TopRowLefts("Item/"), expected);
  player.Tap("Weapon");
  player.WaitFor("EquipIcon/SWORD_LEG.PNG");
  EXPECT_EQ(TopRowLefts("EquipIcon/"), expected);
}

// The tabs' captions are set at 25, and their tabs are tall enough to hold them so.
TEST_F(DepositViewTest, TheTabsCaptionsKeepTheirSize) {
  Open<DepositView>(&scene(), 10, false);
  player.WaitFor("Nothing selected");
  for (const char* tab : {"Items", "Weapon", "Armour"}) {
    EXPECT_EQ(support::DrawnLabel(tab)["font_size"], "25.0") << tab;
  }
}

TEST_F(DepositViewTest, OkHandsTheTouchedPieceToTheVault) {
  auto& picker = OpenAndKeep<DepositView>(&scene(), 10, true);
  player.WaitFor("Nothing selected");
  player.Tap("Weapon");
  player.Tap("EquipIcon/SWORD_LEG.PNG");
  const std::string id = picker.GetSelected().id;
  EXPECT_FALSE(id.empty());
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_EQ(picker.GetSelected().id, id);
}

// The items' list opens the window, and without it the window closes; the equipment's list only
// fills a tab, and without it the window stays, for another tab. Either shows the network failure
// popup rather than going back to the title.
TEST_F(DepositViewTest, AListThatDoesNotGetThroughIsToldAndOnlyTheItemsCloseTheWindow) {
  server.Break("item.inventory", standins::Fault::Drop());
  Open<DepositView>(&scene(), 10, false);
  player.WaitFor("The server could not be reached.");
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  player.Tap("OK");
  player.WaitUntilGone("The server could not be reached.");

  Open<DepositView>(&scene(), 10, false);
  player.WaitFor("Items");
  server.Break("hero.equiplist", standins::Fault::Drop());
  player.Tap("Weapon");
  player.WaitFor("The server could not be reached.");
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
  player.Tap("OK");
  player.WaitUntilGone("The server could not be reached.");
  EXPECT_EQ(open_windows(), 1);
  player.Tap("Armour");
  player.WaitUntil("the list again", [&] { return server.Count("hero.equiplist") == 2; });
  player.Settle();
  player.Tap("Weapon");
  player.WaitFor("EquipIcon/SWORD_LEG.PNG");
}

}  // namespace
