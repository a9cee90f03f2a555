/*
 * Plays the equipment windows as a player would, from the slots to the smithy, the list to choose
 * from, the release, the unboxing and the catalogue card. Each test opens one window on a
 * signed-in stage and taps through it by the words on the screen. Where a tap reaches the server,
 * the test looks at the request sent and at what the reply changed in the hero and the lord. A
 * window kept open by reference also tells its result after it has closed.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Equip/EquipAdminWindow.h"
#include "Equip/EquipInfoWindow.h"
#include "Equip/EquipOrder.h"
#include "Equip/EquipPickView.h"
#include "Equip/EquipSimpleWindow.h"
#include "Equip/EquipUpgradeWindow.h"
#include "Equip/EquipView.h"
#include "Hero/HeroDetailView.h"
#include "messages/HeroMessages.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

// The hero is the game's own model and not a copy: a test prepares the case through it and later
// reads from it what a reply has changed.
class EquipWindowsTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  // The demo's first hero wears a bow and a vest.
  HeroModel& hero() { return Game().heroes().front(); }
};

TEST_F(EquipWindowsTest, SlotsShowWhatTheHeroWearsAndSellTheChosenPiece) {
  auto& window = OpenAndKeep<EquipInfoWindow>(&scene(), hero(), 3, 0, VIEW_BTN_OWNER, 10);
  EXPECT_TRUE(player.Sees("Hunting Bow (Normal)"));
  EXPECT_TRUE(player.Sees("Leather Vest (Normal)"));
  EXPECT_TRUE(player.Sees("Nothing equipped"));
  player.Screenshot("equip-slots");

  // An empty slot has nothing to manage or sell.
  player.Tap("Nothing equipped");
  // With the empty slot chosen this tap must do nothing, so no warning may open.
  player.Tap("Sell");
  EXPECT_FALSE(player.Sees("Warning"));

  const int gold = Game().lord().gold;
  player.Tap("Hunting Bow (Normal)");
  player.Tap("Sell");
  EXPECT_TRUE(player.Sees("The hero wearing this piece will lose it."));
  player.Tap("OK");
  player.WaitFor("Gold");
  // One piece is named in the request, and the sale also takes it off the hero held by the game,
  // without a new sign-in.
  EXPECT_EQ(server.Last<MsgHeroSellequipRequest>().equip_ids.size(), 1u);
  EXPECT_GT(Game().lord().gold, gold);
  EXPECT_TRUE(hero().weapon_equips.empty());
  EXPECT_EQ(window.result(), EquipInfoWindow::Result::Sold);
}

// The stone that a refinement takes is counted whichever tab the smithy opens on.
TEST_F(EquipWindowsTest, ASmithyOpenedOnTheRefinementCountsItsStones) {
  // The expected number comes from the server's account and must be above zero, or a window that
  // never counted its stones could pass by showing 0.
  const int stones = server.account().Item("REFINE_STONE").count;
  ASSERT_GT(stones, 0);
  // A copy is raised to level 5, so the hero's own bow keeps its level.
  MsgEquip piece = *EquipInSlot(hero(), 0);
  piece.enchant_level = 5;  // Where refining begins.
  OpenAndKeep<EquipUpgradeWindow>(&scene(), piece, 2, 10);
  // The window asks for the refinement's details itself, without a tap on the tab. Settling
  // afterwards lets the reply reach the screen before the count is read.
  player.WaitUntil("the stones", [&] { return server.Count("hero.refineequipinfo") == 1; });
  player.Settle();
  EXPECT_TRUE(player.SeesExactly(XeLocalizedString("HAVE") + " " + std::to_string(stones)));
  // Its three tabs stand 160 apart, from 118.
  const float reinforce = player.Find("Reinforce")->bounds.Center().x;
  // The centres are expected at 118, 278 and 438, each within a point.
  EXPECT_NEAR(reinforce, 118, 1);
  EXPECT_NEAR(player.Find("Evolve")->bounds.Center().x - reinforce, 160, 1);
  EXPECT_NEAR(player.Find("Refine")->bounds.Center().x - reinforce, 320, 1);
}

TEST_F(EquipWindowsTest, ReadOnlySlotsOnlyClose) {
  // One armour gives two slots, the weapon's and a single armour's, which is why "Armour" is found
  // just once below.
  hero().slot_count_armor = 1;
  auto& window = OpenAndKeep<EquipInfoWindow>(&scene(), hero(), EquipSlotCount(hero()), 0,
                                              VIEW_BTN_READONLY, 10);
  EXPECT_FALSE(player.SeesExactly("Sell"));
  EXPECT_EQ(player.FindAll("Armour").size(), 1u);
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_EQ(window.result(), EquipInfoWindow::Result::None);
}

TEST_F(EquipWindowsTest, APieceGoesIntoAnOccupiedSlotAfterTwoQuestions) {
  auto& view = OpenAndKeep<EquipView>(&scene(), nullptr, hero(), 0, 10);
  player.WaitFor("Dragon Fang (Legend)");  // By grade at first.
  player.Screenshot("equip-choose-weapon");
  // The button carries the name of the order in use, so it is found by "By grade" until another
  // order is confirmed.
  player.Tap("By grade");
  player.Tap("Newest first");
  player.Tap("OK");
  player.WaitFor("Keen Longsword (Rare)");
  EXPECT_FALSE(player.Sees("Hunting Bow (Normal)"));  // Worn pieces are not offered.

  // The tap on the piece raises the first question and OK answers it. The second comes only
  // because the slot is occupied.
  player.Tap("Keen Longsword (Rare)");
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("The piece worn now goes back to storage. Go on?"));
  player.Tap("OK");
  player.WaitUntil("the piece on", [&] { return view.changed(); });
  const auto request = server.Last<MsgHeroAssignequipRequest>();
  // The window was opened for slot 0, which goes to the server as the weapon slot "1".
  EXPECT_EQ(request.type_equip_slot, "WEAPON");
  EXPECT_EQ(request.slot_id, "1");
  // The model keeps the bare name; the label in the list adds a word before it and the grade after
  // it.
  EXPECT_EQ(hero().weapon_equips.at(0).name, "Longsword");
  EXPECT_TRUE(player.Sees("Hunting Bow (Normal)"));  // Back among the unworn.
}

TEST_F(EquipWindowsTest, ATooLowHeroCannotChooseAndAnAllWornListSaysSo) {
  OpenAndKeep<EquipView>(&scene(), nullptr, hero(), 0, 10);
  player.WaitFor("Dragon Fang (Legend)");
  EXPECT_TRUE(player.Sees("Level too low"));
  player.Tap("Dragon Fang (Legend)");
  EXPECT_FALSE(player.Sees("Equip this piece?"));

  // Set before the tab is tapped, because the tap fetches the list anew: one request for the
  // weapons and one for the armour make two. The field must be marked as set as well, since that
  // mark is what makes a piece count as worn.
  server.EditReply<MsgHeroEquiplistResponse>([](auto& reply) {
    for (MsgEquip& equip : reply.equips) {
      equip.hero_id = "someone";
      equip.is_set.hero_id = true;
    }
  });
  player.Tap("Armour");
  player.WaitFor("No armour to equip.");
  EXPECT_EQ(server.Count("hero.equiplist"), 2);
}

TEST_F(EquipWindowsTest, AReleasedPieceIsPaidForInRunes) {
  // Copied before the release, as the piece is gone from the hero by the time its price is read.
  const MsgEquip vest = *EquipInSlot(hero(), 1);
  auto& window = OpenAndKeep<EquipAdminWindow>(&scene(), &hero(), vest, 10);
  EXPECT_TRUE(player.Sees("Smithy"));
  const int runes = Game().lord().rune;
  // "Unequip" alone would not tell the ways of paying apart, so the button is found by the word
  // beside it, and the request confirms that runes were chosen.
  player.TapBeside("Unequip", "Rune");
  player.Tap("OK");
  player.WaitFor("The piece is back in storage.");
  EXPECT_TRUE(server.Last<MsgHeroDisarmequip2Request>().use_rune);
  EXPECT_EQ(Game().lord().rune, runes - vest.disarm_need_rune);
  player.Tap("The piece is back in storage.");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_EQ(window.result(), EquipInfoWindow::Result::TakenOff);
  EXPECT_EQ(EquipInSlot(hero(), 1), nullptr);
}

TEST_F(EquipWindowsTest, AWonPieceIsUnboxedThenDescribedUntilATap) {
  for (const bool premium : {false, true}) {
    MsgEquip won = *EquipInSlot(hero(), kWeaponSlot);
    won.enchant_level = 4;
    Open<EquipPickView>(&scene(), std::vector<MsgEquip>{won}, premium);
    player.WaitFor("Hunting Bow (Normal)");
    player.Wait(500ms);  // Until the box has dropped into place.
    EXPECT_TRUE(player.Sees("+4"));
    player.Screenshot(premium ? "equip-pick-premium" : "equip-pick");
    player.TapAt({360, 200});
    player.WaitUntil("the end", [&] { return open_windows() == 0; });
  }
  // Nothing won, nothing shown.
  Open<EquipPickView>(&scene(), std::vector<MsgEquip>{}, false);
  // An empty list must leave no window behind, and without waiting for a tap.
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(EquipWindowsTest, ACatalogueCardShowsTheLowestStats) {
  MsgEquipData data;
  data.name = "Sunblade";
  data.grade = "EPIC";
  data.type_equip = "SWORD_EPI";
  // The two stats differ so that the text shows which one was taken: 40, not 90.
  data.min_stat.power = 40;
  data.max_stat.power = 90;
  Open<EquipSimpleWindow>(&scene(), data, 10);
  EXPECT_TRUE(player.Sees("Sunblade (Epic)"));
  EXPECT_TRUE(player.Sees("POW  up:40"));
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
}

}  // namespace
