/*
 * Checks the rules behind selling, depositing, upgrading and using what the player owns, by
 * calling them on hand-made pieces and items. Some filter a list in place or return the pieces
 * that qualify, others count or total chosen ids, and others pick the panel or the chance that the
 * smithy shows. No window is opened and no server is asked.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Equip/EquipUpgradeWindow.h"
#include "Item/DepositRules.h"
#include "Item/ItemUseFlow.h"
#include "Item/StuffView.h"

namespace {

MsgEquip Piece(std::string id, std::string grade, int price = 0) {
  MsgEquip equip;
  equip.equip_id = std::move(id);
  equip.grade = std::move(grade);
  equip.sell_price = price;
  return equip;
}

TEST(StorageRulesTest, ASaleCountsTheChosenPiecesOnly) {
  std::vector<MsgEquip> list = {Piece("a", "NORMAL", 100), Piece("b", "EPIC", 400),
                                Piece("c", "SPECIAL", 50)};
  list[2].hero_id = "hero-1";
  list[2].is_set.hero_id = true;
  // The total is 100 + 400, and the 50 of the piece that was not chosen stays out. CountUnworn
  // further down takes no choice and looks at the whole list, where a and b are free.
  EXPECT_EQ(SaleTotal(list, {"a", "b"}), 500);
  EXPECT_EQ(CountSpecialOrBetter(list, {"a", "b"}), 1);
  EXPECT_FALSE(AnyWorn(list, {"a", "b"}));
  EXPECT_TRUE(AnyWorn(list, {"c"}));
  EXPECT_EQ(CountUnworn(list), 2);

  // Each price fits an int, and the total is summed beyond one: the most that gold can hold.
  list[0].sell_price = list[1].sell_price = 2'000'000'000;
  EXPECT_EQ(SaleTotal(list, {"a", "b"}), std::numeric_limits<int>::max());
}

TEST(StorageRulesTest, TheVaultTakesOnlyWhatItAcceptsAndHearsWhatWasChosen) {
  // Four equal pieces are first all made acceptable; then three get one reason each to stay out:
  // worn, protected, or not taken by the vault. Piece 0 is the one left, which the choice below
  // relies on.
  std::vector<MsgEquip> pieces(4, Piece("p", "RARE"));
  for (MsgEquip& piece : pieces) piece.is_vault_ok = true;
  // The hero's id alone marks the piece as worn here, without the is_set flag.
  pieces[1].hero_id = "hero-1";
  pieces[2].is_protected = true;
  pieces[3].is_vault_ok = false;
  KeepVaultEquips(pieces);
  EXPECT_EQ(pieces.size(), 1u);

  MsgItem item;
  item.type = "GOLD_POUCH";
  item.name = "Gold Pouch";
  item.count = 4;
  // The list holds a copy, so emptying it leaves the item intact for the choice below.
  std::vector<MsgItem> items = {item};
  KeepVaultItems(items);
  EXPECT_TRUE(items.empty());

  // An item is passed on by type and count with no id, a piece by its id with a value of 1 and no
  // type.
  const MsgReward chosen_item = PickerChoice(item);
  EXPECT_EQ(chosen_item.type_reward, "GOLD_POUCH");
  EXPECT_EQ(chosen_item.value, 4);
  EXPECT_TRUE(chosen_item.id.empty());
  const MsgReward chosen_piece = PickerChoice(pieces[0]);
  EXPECT_EQ(chosen_piece.id, "p");
  EXPECT_EQ(chosen_piece.value, 1);
  EXPECT_TRUE(chosen_piece.type_reward.empty());
}

TEST(StorageRulesTest, MaterialsAreUnwornPiecesOfTheTargetsGradeAndForEvolutionAtFive) {
  MsgEquip target = Piece("target", "RARE");
  // The owned pieces include the target, which must not be offered as its own material. "other"
  // drops out by its grade and "worn" by its hero.
  std::vector<MsgEquip> owned = {target, Piece("same", "RARE"), Piece("other", "EPIC"),
                                 Piece("worn", "RARE"), Piece("five", "RARE")};
  owned[3].hero_id = "hero-1";
  owned[4].enchant_level = 5;
  owned[4].is_protected = true;  // Protected pieces still count as material.
  const auto ids = [](const std::vector<MsgEquip>& pieces) {
    std::vector<std::string> found;
    for (const MsgEquip& piece : pieces) found.push_back(piece.equip_id);
    return found;
  };
  EXPECT_EQ(ids(StuffView::Candidates(target, owned, false)),
            (std::vector<std::string>{"same", "five"}));
  // For an evolution the grade is not enough: "same" is still at its default level and drops out,
  // which leaves the piece at 5.
  EXPECT_EQ(ids(StuffView::Candidates(target, owned, true)), std::vector<std::string>{"five"});
}

TEST(StorageRulesTest, TheSmithyShowsThePanelThatTheTargetAllows) {
  using Tab = EquipUpgradeWindow::Tab;
  using Panel = EquipUpgradeWindow::Panel;
  // The other targets are copies with one change: rare, legend and unique are at level 5, low is
  // at 3, and chaos is copied from low, so it is at 3 too.
  MsgEquip rare = Piece("r", "RARE");
  rare.enchant_level = 5;
  MsgEquip legend = rare;
  legend.grade = "LEGEND";
  MsgEquip low = rare;
  low.enchant_level = 3;
  MsgEquip unique = rare;
  unique.is_unique = true;
  MsgEquip chaos = low;
  chaos.is_chaos = true;
  struct Case {
    Tab tab;
    const MsgEquip& target;
    Panel panel;
  };
  // The tab says what the player wants, and the piece decides what can be shown. Level 5 ends
  // reinforcing and opens evolving and refining. A legend piece at 5 has nothing further to evolve
  // into, and a unique one is refused even at 5.
  for (const Case& c :
       {Case{Tab::Reinforce, low, Panel::Reinforce},
        Case{Tab::Reinforce, rare, Panel::ReinforceMax},
        Case{Tab::Reinforce, chaos, Panel::ChaosReinforce}, Case{Tab::Evolve, rare, Panel::Evolve},
        Case{Tab::Evolve, legend, Panel::EvolveMax}, Case{Tab::Evolve, low, Panel::EvolveRefused},
        Case{Tab::Evolve, unique, Panel::EvolveRefused}, Case{Tab::Refine, rare, Panel::Refine},
        Case{Tab::Refine, low, Panel::RefineRefused},
        Case{Tab::Refine, chaos, Panel::RefineRefused}}) {
    EXPECT_EQ(EquipUpgradeWindow::ChoosePanel(c.tab, c.target), c.panel);
  }
}

TEST(StorageRulesTest, MoreSlotsSpreadTheChanceOfSuccess) {
  // Indexed by the enchant level, from 0 to 5; the number of slots falls back to 1 at level 5.
  const int slots[] = {1, 1, 2, 2, 4, 1};
  for (int level = 0; level <= 5; ++level) {
    EXPECT_EQ(EquipUpgradeWindow::MaterialSlots(level), slots[level]);
  }
  // The full 100% is shared evenly among the slots, so three filled of four give 75.
  EXPECT_EQ(EquipUpgradeWindow::SlotChance(4, 1), 25);
  EXPECT_EQ(EquipUpgradeWindow::SlotChance(4, 3), 75);
  EXPECT_EQ(EquipUpgradeWindow::SlotChance(2, 1), 50);
  EXPECT_EQ(EquipUpgradeWindow::SlotChance(1, 1), 100);
}

TEST(StorageRulesTest, AStatItemFitsTheRoomThatTheGrowthPolicyLeaves) {
  MsgHero hero;
  hero.type_growing = "WARRIOR";
  hero.pow_stat_bonus = 8;
  MsgGrowthPolicy policy;
  policy.type_growing = "WARRIOR";
  policy.max_bonus_stat.power = 10;
  MsgItem might;
  might.type_effect = "STAT_POW";
  // The policy allows 10 and the hero has 8, so 2 are left.
  EXPECT_EQ(StatRoom(hero, might, {policy}), 2);
  EXPECT_EQ(StatRoom(hero, might, {}), 0);  // No policy: no room.
  MsgItem tome;
  tome.type_effect = "HERO_EXP";
  // An item that raises no stat has no room to speak of. That is nullopt, not 0, which would mean
  // that a stat is full.
  EXPECT_EQ(StatRoom(hero, tome, {policy}), std::nullopt);
}

TEST(StorageRulesTest, ALevelWindowRefusesOnlyALordBelowIt) {
  MsgItem item;
  item.use_lv_min = 10;
  item.use_lv_max = 99;
  EXPECT_TRUE(RefusesLordLevel(item, 9));
  EXPECT_FALSE(RefusesLordLevel(item, 10));
  // A maximum of 0 turns the whole window off: level 9 now passes although the minimum is still
  // 10.
  item.use_lv_max = 0;
  EXPECT_FALSE(RefusesLordLevel(item, 9));
}

}  // namespace
