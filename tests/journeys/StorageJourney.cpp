// The storage from the menu bar: selling pieces, using and selling items, bags, and the smithy.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "support/Journey.h"

namespace {

class StorageJourney : public support::Journey {
 protected:
  void OpenStorage() {
    EnterCity();
    player.Tap("Storage");
    player.WaitFor("Nothing selected");
  }
  void ShowWeapons() {
    player.Tap("Weapon");
    player.WaitFor("Equipment:");
  }
  // The topmost text that is exactly `name`, where others contain it.
  void TapExactly(std::string_view name) {
    player.WaitFor(name);
    const auto seen = player.FindAll(name);
    ASSERT_FALSE(seen.empty()) << name;
    player.TapAt(seen.front().bounds.Center());
  }
  // Pieces of one kind and grade share a picture: touches them until the panel names the piece.
  void TouchPiece(std::string_view picture, std::string_view name) {
    for (const auto& cell : player.FindAll(picture)) {
      player.TapAt(cell.bounds.Center());
      if (player.Sees(name)) return;
    }
    FAIL() << "No piece is " << name;
  }
  void OpenSmithy(std::string_view picture, std::string_view name) {
    OpenStorage();
    ShowWeapons();
    TouchPiece(picture, name);
    player.Tap("Manage");
    player.Tap("Smithy");
    player.WaitFor("Materials Select");
  }
};

TEST_F(StorageJourney, APairOfPiecesIsSoldAfterTwoQuestionsInOneRequest) {
  OpenStorage();
  player.Screenshot("storage-items");
  ShowWeapons();
  player.Screenshot("storage-weapons");
  TapExactly("Sell");
  player.Tap("EquipIcon/SWORD_NOR.PNG");
  player.Tap("EquipIcon/SWORD_EPI.PNG");
  player.Screenshot("storage-sell-mode");
  const int gold = Game().lord().gold;
  TapExactly("Select");
  EXPECT_TRUE(player.Sees("Sell the chosen pieces?"));
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("Some of them are special or better. Sell them all the same?"));
  player.Tap("OK");
  player.WaitUntil("the sale", [&] { return Game().lord().gold > gold; });
  EXPECT_EQ(server.Count("hero.sellequip"), 1);
  EXPECT_EQ(server.Last<MsgHeroSellequipRequest>().equip_ids.size(), 2u);
  EXPECT_FALSE(player.Sees("EquipIcon/SWORD_NOR.PNG"));
}

TEST_F(StorageJourney, AProtectedPieceCannotBeMarkedForSale) {
  OpenStorage();
  ShowWeapons();
  // A protected piece carries a lock on its cell, so it shows in the grid without a touch.
  const size_t locks = player.FindAll("Locked").size();
  EXPECT_GE(locks, 1u);
  player.Tap("EquipIcon/SWORD_RAR.PNG");
  player.Tap("Unprotected");
  player.WaitFor("Protected");
  EXPECT_TRUE(server.Last<MsgHeroProtectequipRequest>().is_protected);
  EXPECT_EQ(player.FindAll("Locked").size(), locks + 1);
  player.Screenshot("storage-protected");
  TapExactly("Sell");
  player.Tap("EquipIcon/AXE_EPI.PNG");  // Protected from the start.
  EXPECT_TRUE(player.Sees("0"));
}

TEST_F(StorageJourney, AnExperienceItemGrowsTheChosenHero) {
  OpenStorage();
  player.Tap("Item/EXP_TOME.png");
  EXPECT_TRUE(player.Sees("Tome of Deeds"));
  player.Tap("Use");
  player.PickHero("Aldric");
  player.WaitFor("OK");
  player.Tap("OK");
  player.WaitUntil("the hero's use", [&] { return server.Count("item.usehero") == 1; });
  EXPECT_EQ(server.Last<MsgItemUseheroRequest>().type, "EXP_TOME");
  player.WaitFor("Growth");
  player.Screenshot("storage-hero-growth");
  // Its background reaches both edges of a screen taller than 1080.
  const engine::Rect background = player.Find("Grow_Common:6:0")->bounds;
  EXPECT_LE(background.y, 0);
  EXPECT_GE(background.y + background.height, 1280);
  // The growth ends on the hero's page, whose exit leads back to the storage.
  for (int taps = 0; taps < 20 && !player.Sees("held : 11"); ++taps) {
    player.Sees("Base Stats") ? player.Tap("Close") : player.TapAt({360, 300});
  }
  player.WaitFor("held : 11");  // Back in the storage, which counts one less.
}

// Three tomes of 500 take a hero from level 1 through bars of 100 to 500 to level 6, and the
// count's preview, the growth and the hero's page all say so.
TEST_F(StorageJourney, ExperienceBecomesLevelsEverywhereItIsShown) {
  std::string id;
  int pow = 0;
  server.Edit([&](standins::Account& account) {
    MsgHero& hero = *std::ranges::find(account.heroes, "Aldric", &MsgHero::name);
    MsgHero fresh = standins::MakeHero(hero.card_id, 1);
    fresh.id = id = hero.id;
    fresh.lord_name = hero.lord_name;
    fresh.exp = 0;
    pow = fresh.pow;
    hero = fresh;
  });
  OpenStorage();
  player.Tap("Item/EXP_TOME.png");
  player.Tap("Use");
  player.PickHero("Aldric");
  player.WaitFor("OK");
  player.Tap("Plus");
  player.Tap("Plus");
  player.WaitFor("Lv.6  0% reached");
  player.Screenshot("storage-three-tomes");
  // The growth counts up from the hero as it was, and keeps the grown one once it has shown it.
  const auto ok = player.Find("OK")->bounds.Center();
  player.TouchDown(ok);
  player.TouchUp(ok);
  player.WaitFor("Growth");
  EXPECT_EQ(Game().GetHero(id)->level, 1);
  // Five bars and their flourishes, the rises, the count and the pause all fit in under seven
  // seconds before the closing popup.
  int frames = 0;
  while (!player.Sees("EXP 1,500 gained") && frames < 1000) {
    player.WaitFrames(1);
    if (++frames == 120) player.Screenshot("storage-three-tomes-growing");
  }
  EXPECT_LT(frames, 400);
  player.Screenshot("storage-three-tomes-grown");
  for (int taps = 0; taps < 20 && !player.Sees("Base Stats"); ++taps) player.TapAt({360, 300});
  player.WaitFor("0/600 (0%)");
  player.Screenshot("storage-three-tomes-page");
  const HeroModel& grown = *Game().GetHero(id);
  EXPECT_EQ(grown.level, 6);
  EXPECT_EQ(grown.exp, 0);
  EXPECT_EQ(grown.exp_max, 600);
  EXPECT_EQ(grown.pow, pow + 10);
  EXPECT_EQ(grown.levelup_event_count, 5);
}

TEST_F(StorageJourney, ItemsAreSoldByTheCountAndUsedAfterAQuestion) {
  OpenStorage();
  player.Tap("Item/GOLD_POUCH.png");
  TapExactly("Sell");
  player.WaitFor("Sell Items");
  player.Tap("Plus");
  player.Tap("Plus");
  player.Tap("OK");
  player.WaitFor("Gold Pouch x 3");
  player.Screenshot("storage-item-sale");
  const int gold = Game().lord().gold;
  player.Tap("OK");
  player.WaitUntil("the sale", [&] { return Game().lord().gold > gold; });
  EXPECT_EQ(server.Last<MsgItemSellRequest>().count, 3);
  EXPECT_EQ(Game().lord().gold, gold + 3 * 1500);
  player.TapAt({360, 200});  // Away with the popup of the gold.
  player.WaitFor("held : 1");

  player.Tap("Item/AP_POTION.png");
  TapExactly("Use");
  player.WaitFor("Do you want to use this item?");
  player.Tap("OK");
  player.WaitUntil("the use", [&] { return server.Count("item.use") == 1; });
  EXPECT_EQ(server.Last<MsgItemUseRequest>().amount, 1);
  player.WaitFor("held : 4");
}

TEST_F(StorageJourney, ABagGoesIntoAnOpenSlotAndALockedOneSaysWhatOpensIt) {
  OpenStorage();
  ShowWeapons();
  const int room = Game().lord().equip_count_max;
  // Of the two, the bag slots are on the left; the other buys a step of room.
  auto expands = player.FindAll("Expand");
  ASSERT_EQ(expands.size(), 2u);
  player.TapAt(std::ranges::min(expands, {}, [](const auto& seen) {
                 return seen.bounds.Center().x;
               }).bounds.Center());
  player.WaitFor("Bag slot");
  auto slots = player.FindAll("Bag slot");
  std::ranges::sort(slots, {}, [](const auto& seen) { return seen.bounds.Center().x; });
  ASSERT_EQ(slots.size(), 4u);
  player.TapAt(slots[0].bounds.Center());
  player.Tap("Saddle Bag");
  TapExactly("Select");
  player.WaitFor("Equipment room grew from 60 to 70.");
  EXPECT_EQ(server.Last<MsgItemBagRequest>().bag_slot, "1");
  EXPECT_EQ(Game().lord().equip_count_max, room + 10);
  player.Tap("Equipment room grew from 60 to 70.");
  player.WaitFor("Item/BAG_POUCH.png");
  player.Screenshot("storage-bags");

  player.TapAt(slots[2].bounds.Center());
  player.WaitFor("Locked Slot");
  EXPECT_TRUE(player.Sees("Palace at level 20"));
  player.Screenshot("storage-bag-locked");
  player.Tap("OK");
}

TEST_F(StorageJourney, ThePieceIsReinforcedToItsHighestLevelAndThenRefined) {
  OpenSmithy("EquipIcon/SWORD_RAR.PNG", "Keen Longsword (Rare)");
  EXPECT_TRUE(player.Sees("100%"));  // Four slots at +4: 25% to 100%.
  EXPECT_TRUE(player.Sees("25%"));
  player.Screenshot("smithy-reinforce");
  player.Tap("Materials Select");
  TapExactly("Longsword (Rare)");
  TapExactly("Old Longsword (Rare)");
  player.Screenshot("smithy-materials");
  TapExactly("Select");
  player.WaitUntilGone("Chosen:");
  player.Tap("Reinforce now");
  EXPECT_TRUE(player.Sees("A reinforced piece is among the materials. Use it all the same?"));
  player.Tap("OK");
  player.WaitFor("Reinforce succeeded");
  EXPECT_EQ(server.Last<MsgHeroEnchantequipRequest>().ingredient_equip_ids.size(), 2u);
  player.Screenshot("smithy-reinforced");
  player.Tap("Reinforce succeeded");
  player.WaitFor("Go to Refine");
  player.Screenshot("smithy-highest");

  player.Tap("Go to Refine");
  player.Tap("Refine now");
  player.Tap("OK");
  player.WaitFor("Pierces armour");
  player.Wait(1s);  // Both versions, one after the other.
  player.Screenshot("smithy-refine");
  player.Tap("Heals 3% on a hit");
  player.Tap("OK");
  player.WaitFor("Refine succeeded");
  EXPECT_EQ(server.Last<MsgHeroRefineequipacceptRequest>().result_idx, 1);
  player.Tap("Refine succeeded");
  player.WaitFor("Refine now");
  EXPECT_EQ(server.Count("hero.refineequipinfo"), 2);
}

TEST_F(StorageJourney, AChaosPieceTakesCrystalsAndALegendGoesNoFurther) {
  OpenSmithy("EquipIcon/AXE_SPE.PNG", "Voidreaver (Special)");
  EXPECT_FALSE(player.Sees("A failure now may lower the piece's level."));
  player.Tap("Materials Select");
  player.Tap("Chaos Crystal");
  TapExactly("Select");
  player.WaitUntilGone("Chosen:");
  player.Tap("Reinforce now");
  player.WaitFor("Reinforce succeeded");
  EXPECT_EQ(server.Last<MsgHeroEnchantchaosequipRequest>().ingredient_item_ids,
            std::vector<std::string>{"CHAOS_CRYSTAL"});
  player.Tap("Reinforce succeeded");
  player.WaitFor("A failure now may lower the piece's level.");  // At +4.
  player.Tap("Evolve");
  EXPECT_TRUE(player.Sees("A chaos piece cannot evolve."));
  player.Screenshot("smithy-evolve-refused");
}

TEST_F(StorageJourney, AHeroPutsOnAPieceAndHasItReinforced) {
  EnterCity();
  player.Tap("Heroes");
  player.TapHeroCard("Aldric");
  player.WaitFor("Base Stats");
  const MsgHero before = server.account().HeroNamed("Aldric");
  player.Tap("EquipIcon/BOW_NOR.PNG");
  player.WaitFor("Hunting Bow (Normal)");
  TapExactly("Equip");
  player.WaitFor("Choose a weapon");
  player.Tap("By grade");
  player.Tap("Newest first");
  player.Tap("OK");
  player.Tap("Keen Longsword (Rare)");
  player.Tap("OK");
  player.Tap("OK");  // The bow goes back to storage.
  player.WaitUntil("the sword on", [&] { return server.Count("hero.assignequip") == 1; });
  EXPECT_EQ(server.Last<MsgHeroAssignequipRequest>().slot_id, "1");
  player.Screenshot("equip-put-on");
  // What he wears shows as his stats' bonus and adds to them and to his attack.
  const MsgHero& armed = *Game().GetHero(before.id);
  int worn_power = 0;
  for (const MsgEquip& piece : armed.weapon_equips) worn_power += piece.pow_bonus;
  for (const MsgEquip& piece : armed.armor_equips) worn_power += piece.pow_bonus;
  EXPECT_GT(worn_power, 0);
  EXPECT_EQ(armed.pow_bonus, worn_power);
  EXPECT_EQ(armed.pow - armed.pow_bonus, before.pow - before.pow_bonus);
  EXPECT_EQ(armed.atk - armed.pow, before.atk - before.pow);  // His power is the greater.
  player.Tap("Close");

  player.Tap("EquipIcon/SWORD_RAR.PNG");
  player.WaitFor("Keen Longsword (Rare)");
  player.Screenshot("equip-slots-of-a-hero");
  player.Tap("Manage");
  player.Tap("Smithy");
  player.WaitFor("Materials Select");
  player.Tap("Materials Select");
  TapExactly("Longsword (Rare)");
  TapExactly("Select");
  player.WaitUntilGone("Chosen:");
  player.Tap("Reinforce now");
  player.WaitFor("Reinforce succeeded");
  EXPECT_EQ(Game()
                .GetHero(server.Last<MsgHeroAssignequipRequest>().hero_id)
                ->weapon_equips.at(0)
                .enchant_level,
            5);
  player.Tap("Reinforce succeeded");
  player.Tap("Close");
  player.WaitFor("Base Stats");
  EXPECT_TRUE(player.Sees("+5"));  // On the hero's page.
}

}  // namespace
