/*
 * Checks the rules behind the conquest map and its fort window: where a fort stands, which frame,
 * flags and icons it gets, the unit gauge, the phase's look and who mans a slot. The cases build
 * messages by hand and call the rules directly, without a stage or a server. Many of them feed in
 * ids, slots or phases that fit nothing, because the rules answer these with a fallback and do not
 * fail.
 */
#include <gtest/gtest.h>

#include "Conquest/ConquestFortWindow.h"
#include "Conquest/ConquestRules.h"

namespace {

// The fort is open, so the flags' cases differ only in the parties given here.
MsgFortSimple Fort(int allies, int enemies, bool mine) {
  MsgFortSimple fort;
  fort.id = "F05";
  fort.ally_party_count = allies;
  fort.enemy_party_count = enemies;
  fort.has_my_party = mine;
  fort.is_open = true;
  return fort;
}

MsgCtfFortMember InSlot(const char* slot, const char* lord = "lord-1") {
  MsgCtfFortMember member;
  member.slot_id = slot;
  member.member.id = lord;
  return member;
}

TEST(ConquestRulesTest, AFortStandsByItsIdAndAnUnknownOneAtTheFirstPlace) {
  MsgFortSimple fort;
  // The position is the id's number less one, F07 giving 6. F12, an empty id and a lower-case one
  // all fall back to 0, the place that F01 has too.
  for (const auto& [id, position] :
       {std::pair{"F01", 0}, {"F07", 6}, {"F11", 10}, {"F12", 0}, {"", 0}, {"f02", 0}}) {
    fort.id = id;
    EXPECT_EQ(GetFortPos(fort), position) << id;
  }
  EXPECT_EQ(FortFoot(10).x, 954);
  EXPECT_EQ(FortFoot(10).y, 709);
}

TEST(ConquestRulesTest, TheHoldersColourIsTheFortsFrame) {
  MsgLegion own;
  own.id = "legion-1";
  MsgFortSimple fort;
  // No holder gives frame 0, the player's own legion 2 and any other legion 3.
  EXPECT_EQ(FortFrame(fort, own), 0);
  fort.winner_legion_id = "legion-1";
  EXPECT_EQ(FortFrame(fort, own), 2);
  fort.winner_legion_id = "legion-2";
  EXPECT_EQ(FortFrame(fort, own), 3);
}

// The table of flags: each side's flag where there are parties, side by side when both have some,
// and the player's mark under the ally flag when one of them is his.
TEST(ConquestRulesTest, FlagsStandForTheSidesThatHaveParties) {
  struct Case {
    int allies, enemies;
    bool mine;
    std::optional<int> ally, enemy;
    bool mark;
  } const cases[] = {
      {2, 3, true, -30, 30, true},          {2, 3, false, -30, 30, false},
      {1, 0, true, 0, std::nullopt, true},  {1, 0, false, 0, std::nullopt, false},
      {0, 2, true, std::nullopt, 0, false}, {0, 0, true, std::nullopt, std::nullopt, false},
  };
  // Two flags stand 30 to either side, a single one at 0, and no value means no flag. With no
  // allies the mark stays away even if the fort claims to hold the player's party.
  for (const Case& c : cases) {
    const FortFlags flags = FlagsOf(Fort(c.allies, c.enemies, c.mine));
    EXPECT_EQ(flags.ally_dx, c.ally) << c.allies << " " << c.enemies;
    EXPECT_EQ(flags.enemy_dx, c.enemy) << c.allies << " " << c.enemies;
    EXPECT_EQ(flags.own_mark, c.mark) << c.allies << " " << c.enemies;
  }
}

TEST(ConquestRulesTest, OnlyTheUnitsEffectsHaveIcons) {
  std::vector<MsgFortEffect> effects(2);
  effects[0].effect_id = "RANGE";
  effects[1].effect_id = "SIEGEWEAPON";
  // An effect without an icon is left out, so the list can be shorter than the effects.
  EXPECT_EQ(EffectIconFrames(effects), std::vector<int>{7});
  effects[1].effect_id = "MAGE";
  EXPECT_EQ(EffectIconFrames(effects), (std::vector<int>{7, 8}));
}

TEST(ConquestRulesTest, TheGaugeIsThePlayersShareOfTheUnits) {
  EXPECT_EQ(UnitGaugePercent(0, 0), 0);
  EXPECT_EQ(UnitGaugePercent(30, 10), 75);
  EXPECT_EQ(UnitGaugePercent(1, 2), 33);
  // The two sides add up to 4,000,000,000, more than a 32-bit int holds, so the sum has to be made
  // in a wider type.
  EXPECT_EQ(UnitGaugePercent(2'000'000'000, 2'000'000'000), 50);
}

TEST(ConquestRulesTest, EachPhaseHasItsWordAndItsLitName) {
  MsgCtf ctf;
  const struct {
    const char* phase;
    std::string_view word;
    int lit;
  } cases[] = {{"SETUP", "CONQUEST_SET", 0},     {"STANDBY", "CONQUEST_STANDBY", 1},
               {"BATTLE", "CONQUEST_BATTLE", 2}, {"WAITING", "CONQUEST_NEXT", 2},
               {"RESULT", "CONQUEST_NEXT", 2},   {"", "CONQUEST_NEXT", 2}};
  for (const auto& c : cases) {
    ctf.battle_phase = c.phase;
    const PhaseLook look = PhaseLookOf(PhaseOf(ctf));
    EXPECT_EQ(look.word, c.word) << c.phase;
    EXPECT_EQ(look.bar_frame, c.lit) << c.phase;
  }
}

// A slot is a number from 0 to 3; a member with any other slot mans none.
TEST(ConquestRulesTest, AMemberMansOnlyASlotThatIsOneOfTheFour) {
  // "4" and "-1" are numbers out of range, while "2 " fails for its trailing space: the whole text
  // must be the number, or slot 2 would be manned here.
  const std::vector<MsgCtfFortMember> members = {InSlot("x"), InSlot("4"), InSlot("-1"),
                                                 InSlot("2 "), InSlot("3", "lord-3")};
  for (const int slot : {0, 1, 2}) EXPECT_EQ(MemberInSlot(members, slot), nullptr) << slot;
  ASSERT_NE(MemberInSlot(members, 3), nullptr);
  EXPECT_EQ(MemberInSlot(members, 3)->member.id, "lord-3");
  EXPECT_EQ(MemberInSlot(members, 4), nullptr);
}

TEST(ConquestRulesTest, AClosedFortWindowLeavesItsCountsInTheMapsList) {
  MsgFort fort;
  fort.id = "F02";
  fort.ally_members = {InSlot("0", "lord-9"), InSlot("1", "me")};
  fort.enemy_members = {InSlot("0"), InSlot("1"), InSlot("2")};
  std::vector<MsgFortSimple> forts(2);
  forts[0].id = "F01";
  forts[1].id = "F02";
  WriteBackFort(fort, "me", forts);
  EXPECT_EQ(forts[1].ally_party_count, 2);
  EXPECT_EQ(forts[1].enemy_party_count, 3);
  EXPECT_TRUE(forts[1].has_my_party);
  EXPECT_EQ(forts[0].ally_party_count, 0);
  // A second write-back clears the mark that the first one set, so the flag is written both ways
  // and not only raised.
  WriteBackFort(fort, "someone else", forts);
  EXPECT_FALSE(forts[1].has_my_party);
}

}  // namespace
