/*
 * Checks the rules behind the hero page as plain functions, with no stage or server. Models are
 * filled in by hand with just the fields a rule reads, and the cases sit at the borders: no
 * maximum, no matching policy, slot edges and several states at once.
 */
#include <gtest/gtest.h>

#include "Common/Models/HeroModel.h"
#include "Equip/EquipOrder.h"
#include "Hero/HeroDetailRules.h"

namespace {

TEST(HeroDetailRulesTest, TheExperienceShareHasNoMaximumToDivideBy) {
  EXPECT_EQ(ExpPercent(50, 200), 25);
  // 99.5 is cut to 99, so a bar that is not yet full does not read as full.
  EXPECT_EQ(ExpPercent(199, 200), 99);
  EXPECT_EQ(ExpPercent(30, 0), 0);
  EXPECT_EQ(ExpPercent(-5, 100), 0);
  EXPECT_EQ(ExpPercent(2'000'000'000, 2'100'000'000), 95);  // Not through 32 bits.
  EXPECT_EQ(ExpShare(30, 0), 0);
  // The share stops at 1 when the experience exceeds the maximum.
  EXPECT_EQ(ExpShare(150, 100), 1);
}

TEST(HeroDetailRulesTest, AHeroWithoutItsPolicyIsHeldToTheLastOne) {
  std::vector<MsgGrowthPolicy> policies(2);
  policies[0].type_growing = "POW";
  policies[1].type_growing = "INT";
  // Addresses are compared because the result points into the caller's vector and lives no longer
  // than its elements. An empty list has no last policy and gives null.
  EXPECT_EQ(GrowthPolicyOf(policies, "POW"), &policies[0]);
  EXPECT_EQ(GrowthPolicyOf(policies, "LEAD"), &policies[1]);
  EXPECT_EQ(GrowthPolicyOf({}, "POW"), nullptr);
}

TEST(HeroDetailRulesTest, ATapPicksTheEquipmentSlotByItsScreenX) {
  // The pairs stand on both sides of the borders: 119 is still slot 0 and 120 is slot 1, then 229
  // and 230 part slots 1 and 2.
  for (const auto& [x, slot] : {std::pair{0, 0}, {119, 0}, {120, 1}, {229, 1}, {230, 2}}) {
    EXPECT_EQ(EquipSlotAt(x), slot) << x;
  }
  HeroModel hero;
  hero.weapon_equips.resize(2);
  hero.weapon_equips[0].equip_id = "sword";
  hero.armor_equips.resize(1);
  // The armour is first in its own list yet is found as slot 2 through this id. The second weapon
  // entry has no equipment id and so counts as empty.
  hero.armor_equips[0].hero_slot_id = "2";
  EXPECT_EQ(EquipInSlot(hero, 0)->equip_id, "sword");
  EXPECT_EQ(EquipInSlot(hero, 1), nullptr);
  EXPECT_EQ(EquipInSlot(hero, 2), &hero.armor_equips[0]);
}

TEST(HeroDetailRulesTest, TheStatusLineTakesTheFirstThatApplies) {
  using Kind = HeroStatusLine::Kind;
  MsgParty party;
  party.area_name = "AREA_NORTH";
  const auto line = [&](auto edit, std::string_view task, const MsgParty* in) {
    HeroModel hero;
    hero.status_hero = "USUAL";
    edit(hero);
    return StatusLineOf(hero, task, in);
  };
  // Hurt and locked together, to show that the injury is reported before the task.
  const auto hurt = [](HeroModel& hero) {
    hero.status_hero = "AGONY";
    hero.is_locked = true;
  };
  const auto locked = [](HeroModel& hero) { hero.is_locked = true; };
  const auto fort = [](HeroModel& hero) { hero.is_locked = hero.is_ctf_party = true; };
  const auto free = [](HeroModel&) {};
  EXPECT_EQ(line(hurt, "DEVELOP", &party).key, "HERO_AGONY");
  // A hero who is not locked keeps its own status, even though a task and a party are passed in.
  EXPECT_EQ(line(free, "DEVELOP", &party).key, "HERO_USUAL");
  EXPECT_EQ(line(fort, "DEVELOP", &party).kind, Kind::FortParty);
  EXPECT_EQ(line(locked, "DEVELOP", &party).key, "TASK_DEVELOP");
  EXPECT_EQ(line(locked, "", &party).key, "AREA_NORTH");
  EXPECT_EQ(line(locked, "", nullptr).kind, Kind::Nothing);
}

TEST(HeroDetailRulesTest, OnlyTheFirstWaitingOfferCanBeTakenUp) {
  HeroModel hero;
  EXPECT_EQ(TraitSlotActionOf(hero, 0), TraitSlotAction::None);
  hero.traits.resize(3);
  for (int slot = 0; slot < 3; ++slot) hero.traits[slot].slot_id = std::to_string(slot);
  hero.traits[0].name = "Cleave";
  EXPECT_EQ(TraitSlotActionOf(hero, 0), TraitSlotAction::SpendPoint);
  EXPECT_EQ(TraitSlotActionOf(hero, 1), TraitSlotAction::CheckBooks);
  EXPECT_EQ(TraitSlotActionOf(hero, 3), TraitSlotAction::None);

  hero.option_traits.resize(2);
  // The first offer in the list belongs to slot 2, so that slot may choose, while slot 1 has an
  // offer too but must wait. The order of the offers decides, not the slot numbers.
  hero.option_traits[0].slot_id = "2";
  hero.option_traits[1].slot_id = "1";
  EXPECT_EQ(TraitSlotActionOf(hero, 2), TraitSlotAction::ChooseOffer);
  EXPECT_EQ(TraitSlotActionOf(hero, 1), TraitSlotAction::OtherOfferWaits);
  EXPECT_TRUE(HasOfferFor(hero, 1));
  EXPECT_FALSE(HasOfferFor(hero, 0));
}

}  // namespace
