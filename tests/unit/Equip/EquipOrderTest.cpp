/*
 * Checks how equipment is ordered in lists, how a hero's slots are counted and filled, and where
 * the release buttons stand. The sorts work in place on a vector of pieces, so the tests sort
 * copies or fresh lists and compare only the ids. No stage is needed, as the button layout is
 * asked from the window's class without opening a window.
 */
#include <gtest/gtest.h>

#include "Equip/EquipAdminWindow.h"
#include "Equip/EquipOrder.h"

namespace {

// The age counts back from now, so the newest piece has the smallest one.
MsgEquip Piece(std::string id, std::string grade, int level_limit = 0, int age = 0) {
  MsgEquip equip;
  equip.equip_id = std::move(id);
  equip.grade = std::move(grade);
  equip.level_limit = level_limit;
  equip.created_ago = age;
  return equip;
}

std::vector<std::string> Ids(const std::vector<MsgEquip>& equips) {
  std::vector<std::string> ids;
  for (const MsgEquip& equip : equips) ids.push_back(equip.equip_id);
  return ids;
}

TEST(EquipOrderTest, EachOrderPutsItsLargestFirst) {
  const std::vector<MsgEquip> pieces = {
      Piece("epic-high", "EPIC", 50, 30), Piece("legend-low", "LEGEND", 1, 20),
      Piece("normal", "NORMAL", 10, 10), Piece("odd", "GOLDEN", 20, 40)};
  auto newest = pieces;
  SortEquips(newest, EquipOrder::Newest);
  EXPECT_EQ(Ids(newest), (std::vector<std::string>{"normal", "legend-low", "epic-high", "odd"}));

  // A legend with a low requirement still comes before an epic piece with a high one, and a grade
  // that is none of the five counts as the lowest.
  auto by_grade = pieces;
  SortEquips(by_grade, EquipOrder::Grade);
  // "GOLDEN" ties with normal at the lowest grade, and the level requirement then decides: 20
  // comes before 10.
  EXPECT_EQ(Ids(by_grade), (std::vector<std::string>{"legend-low", "epic-high", "odd", "normal"}));

  auto by_level = pieces;
  SortEquips(by_level, EquipOrder::NeedLevel);
  EXPECT_EQ(Ids(by_level), (std::vector<std::string>{"epic-high", "odd", "normal", "legend-low"}));
}

TEST(EquipOrderTest, StorageListsWhatCanBeSoldFirstAndWornPiecesLast) {
  auto worn = Piece("worn", "LEGEND");
  worn.hero_id = "";  // Worn as soon as the server names the field, whatever it says.
  worn.is_set.hero_id = true;
  auto worn_kept = Piece("worn-protected", "LEGEND");
  worn_kept.hero_id = "hero-1";
  worn_kept.is_set.hero_id = true;
  worn_kept.is_protected = true;
  auto kept = Piece("protected", "LEGEND");
  kept.is_protected = true;
  // Being worn or protected weighs more than the grade: the epic and the rare lead though the
  // other three are legends. The grade only orders pieces within a group, here epic before rare.
  std::vector<MsgEquip> pieces = {worn_kept, worn, kept, Piece("rare", "RARE"),
                                  Piece("epic", "EPIC")};
  SortStoredEquips(pieces, EquipOrder::Grade);
  EXPECT_EQ(Ids(pieces),
            (std::vector<std::string>{"epic", "rare", "protected", "worn", "worn-protected"}));
}

TEST(EquipOrderTest, SlotsFollowTheArmourCountAndTheArmoursTheirSlot) {
  MsgHero hero;
  hero.slot_count_armor = 1;
  // The weapon's slot is added to the armours, so one armour makes two slots.
  EXPECT_EQ(EquipSlotCount(hero), 2);
  hero.slot_count_armor = 2;
  EXPECT_EQ(EquipSlotCount(hero), 3);

  // The armours are listed against their slots' order, so a lookup by index would return the wrong
  // one.
  hero.armor_equips = {Piece("second", "RARE"), Piece("first", "RARE")};
  hero.armor_equips[0].hero_slot_id = "2";
  hero.armor_equips[1].hero_slot_id = "1";
  EXPECT_EQ(EquipInSlot(hero, kWeaponSlot), nullptr);
  EXPECT_EQ(EquipInSlot(hero, 1)->equip_id, "first");
  EXPECT_EQ(EquipInSlot(hero, 2)->equip_id, "second");
}

TEST(EquipOrderTest, ReleaseButtonsDependOnTheWearerAndTheServersSwitches) {
  struct Case {
    bool worn, world_boss, points;
    int smithy, rune, qp;
  };
  // An unworn piece has only the smithy, in the middle at 360. Worn, the smithy and rune buttons
  // stand evenly about 360 (520 and 200, or 580 and 140), and the points button takes the middle
  // only when both switches are on.
  for (const Case& c :
       {Case{false, true, true, 360, 0, 0}, Case{true, false, true, 520, 200, 0},
        Case{true, true, true, 580, 140, 360}, Case{true, true, false, 580, 140, 0}}) {
    const auto layout = EquipAdminWindow::ButtonLayout(c.worn, c.world_boss, c.points);
    EXPECT_EQ(layout.smithy, c.smithy);
    EXPECT_EQ(layout.rune, c.rune);
    EXPECT_EQ(layout.points, c.qp);
  }
}

}  // namespace
