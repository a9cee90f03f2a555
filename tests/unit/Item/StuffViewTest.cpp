/*
 * Plays the material and crystal pickers and the refinement window through on a signed-in stage.
 * The windows are kept after opening, where a test needs it, so that their result can be read once
 * they have closed. Replies and faults are set on the server before a window opens, because it
 * sends its first request without a tap.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "Equip/EquipRefineWindow.h"
#include "Item/StuffView.h"
#include "messages/HeroMessages.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class StuffViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  // The shared grade makes the pieces material for one another and gives each label its "(Rare)"
  // ending.
  static MsgEquip Piece(std::string id, std::string name, int level = 0) {
    MsgEquip equip;
    equip.equip_id = std::move(id);
    equip.name = std::move(name);
    equip.grade = "RARE";
    equip.type_equip = "SWORD_RAR";
    equip.type_equip_slot = "WEAPON";
    equip.enchant_level = level;
    return equip;
  }
};

TEST_F(StuffViewTest, AChoiceBeyondTheSlotsIsRefusedAndTheExitForgetsTheChoice) {
  const MsgEquip target = Piece("t", "Target", 3);
  const std::vector<MsgEquip> owned = {target, Piece("a", "Alpha"), Piece("b", "Beta"),
                                       Piece("c", "Gamma")};
  // The picker is given pointers, so the target and the owned list are locals that outlive it.
  auto& picker = OpenAndKeep<StuffView>(
      &scene(), StuffMaterials{.target = &target, .owned = &owned, .maximum = 2}, 10);
  player.Tap("Alpha (Rare)");
  player.Tap("Beta (Rare)");
  EXPECT_TRUE(player.Sees("Chosen:2/2"));
  player.Tap("Gamma (Rare)");
  player.WaitFor("You can choose 2 at most.");
  player.Tap("You can choose 2 at most.");
  player.WaitUntilGone("You can choose 2 at most.");
  EXPECT_TRUE(player.Sees("Chosen:2/2"));
  player.Tap("Beta (Rare)");  // A second touch takes it back.
  // The choice is held as ids, so Alpha appears as "a".
  EXPECT_EQ(picker.choice(), std::vector<std::string>{"a"});
  player.Tap("Close");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(picker.choice().empty());
}

// A piece's options stand one a line, 58 apart, each fitted into its own box.
TEST_F(StuffViewTest, APiecesOptionsStandOneALine) {
  const MsgEquip target = Piece("t", "Target");
  MsgEquip offered = Piece("a", "Alpha");
  offered.option_desces = {"Critical hits +5%", "Resists stun"};
  const std::vector<MsgEquip> owned = {target, offered};
  Open<StuffView>(&scene(), StuffMaterials{.target = &target, .owned = &owned, .maximum = 1}, 10);
  player.WaitFor("Alpha (Rare)");
  const auto first = player.FindAll("Critical hits +5%");
  const auto second = player.FindAll("Resists stun");
  // One hit for each text shows that every option has a label of its own and that the target,
  // which has no options, adds none.
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(second[0].bounds.y - first[0].bounds.y, 58, 1);
}

TEST_F(StuffViewTest, ARefusedInventoryClosesTheCrystalPickerEmpty) {
  server.Break("item.inventory", Fault::Refuse("Not now."));
  auto& picker = OpenAndKeep<StuffView>(&scene(), StuffCrystals{}, 10);
  player.Tap("Not now.");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(picker.choice().empty());
}

TEST_F(StuffViewTest, LeavingARefinementAsksAndNoKeepsTheVersions) {
  MsgHeroRefineequipResponse offer;
  // Both versions carry the target's id, as they are alternatives for the same piece; their names
  // tell them apart here.
  offer.refine_results = {Piece("t", "First"), Piece("t", "Second")};
  server.Reply(offer);
  MsgHeroRefineequipcancelResponse kept;
  kept.target_equip = Piece("t", "Target", 5);
  server.Reply(kept);
  auto& refine = OpenAndKeep<EquipRefineWindow>(&scene(), Piece("t", "Target", 5), 10);
  player.WaitFor("Second (Rare)");
  player.Wait(1s);
  // OK without a chosen version must not send an acceptance.
  player.Tap("OK");  // Nothing is chosen yet.
  EXPECT_EQ(server.Count("hero.refineequipaccept"), 0);
  player.Tap("Close");
  player.WaitFor("Keep the piece as it is and give up both versions?");
  // Cancel on the question means staying: the question goes and both versions are still on offer.
  player.Tap("Cancel");
  player.WaitUntilGone("Keep the piece as it is and give up both versions?");
  EXPECT_TRUE(player.Sees("Second (Rare)"));
  // With the question gone, this is the refinement window's own Cancel, which asks the same
  // question again; the OK then confirms it.
  player.Tap("Cancel");
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  // Exactly one request: the first attempt, which the player took back, sent nothing.
  EXPECT_EQ(server.Count("hero.refineequipcancel"), 1);
  EXPECT_TRUE(refine.updated());
}

}  // namespace
