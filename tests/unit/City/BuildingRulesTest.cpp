// The rules of the prison, laboratory, extractor, trading shop and token trader windows.
#include <gtest/gtest.h>

#include "City/CityWindowElixirExtractorRules.h"
#include "City/CityWindowLabRules.h"
#include "City/CityWindowPrisonRules.h"
#include "City/CityWindowTokenVenderRules.h"
#include "City/CityWindowTradingShopRules.h"

namespace {

using testing::ElementsAre;

// TimeCalc leaves out each unit that is zero, so 3600 gives "1h" with no minutes or seconds after
// it, and 0 gives no text at all.
TEST(PrisonRules, TimesAndSumsOfARepeatedPersuasion) {
  EXPECT_EQ(TimeCalc(86400 + 3600 + 60 + 1), "1d1h1m1s");
  EXPECT_EQ(TimeCalc(3600), "1h");
  EXPECT_EQ(TimeCalc(0), "");

  MsgPrisoner prisoner;
  prisoner.need_gold = 1000;
  prisoner.need_gold_auto = 1200;
  prisoner.need_time = 600;
  prisoner.need_time_auto = 900;
  // The automatic price applies to each round: 3 × 1200 = 3600. The bracket holds the surcharge
  // over persuading by hand, 3600 - 3 × 1000 = 600. Times go the same way: 3 × 900 s is 45m, of
  // which 3 × 300 s, or 15m, is extra.
  EXPECT_EQ(AutoPersuasionGold(prisoner, 3), 3600);
  EXPECT_EQ(AutoPersuasionGoldText(prisoner, 3), "3,600(+600)");
  EXPECT_EQ(AutoPersuasionTimeText(prisoner, 3), "45m(+15m)");
  // With both times at zero TimeCalc returns nothing for either part, and only the frame of
  // brackets and plus sign is left.
  prisoner.need_time_auto = prisoner.need_time = 0;
  EXPECT_EQ(AutoPersuasionTimeText(prisoner, 2), "(+)");

  // The server's figures fit an int each; their sums need not.
  prisoner.need_gold = 1;
  prisoner.need_gold_auto = 1'000'000'000;
  prisoner.need_time_auto = 2'000'000'000;
  // 3 × 1,000,000,000 is beyond the 2,147,483,647 of a 32-bit int, so the product has to be formed
  // in a wider type, not widened afterwards. The time needs the same: need_time is still 0 from
  // above, so the total and the extra are both 4,000,000,000 s, which is 46296 days and 25,600 s,
  // or 7h6m40s.
  EXPECT_EQ(AutoPersuasionGold(prisoner, 3), 3'000'000'000);
  EXPECT_EQ(AutoPersuasionGoldText(prisoner, 3), "3,000,000,000(+2,999,999,997)");
  EXPECT_EQ(AutoPersuasionTimeText(prisoner, 2), "46296d7h6m40s(+46296d7h6m40s)");
}

TEST(PrisonRules, TheCountStaysWithinItsBoundsAndTheSelectionWithinTheList) {
  // Two rounds are the least an automatic persuasion can have, so 2 cannot be lowered. Raising
  // stops at the maximum given second, and a maximum of 0, below the count itself, also refuses.
  EXPECT_FALSE(CanLowerAutoCount(2));
  EXPECT_TRUE(CanLowerAutoCount(3));
  EXPECT_TRUE(CanRaiseAutoCount(2, 3));
  EXPECT_FALSE(CanRaiseAutoCount(2, 2));
  EXPECT_FALSE(CanRaiseAutoCount(2, 0));

  // A selection past the end falls back to the last prisoner, as when the last of three leaves and
  // 2 becomes 1. A negative one becomes 0. An empty list gives 0 too, which is then no valid
  // index, so callers must check for emptiness first.
  const struct {
    int selected, prisoners, kept;
  } kCases[] = {{2, 3, 2}, {2, 2, 1}, {0, 0, 0}, {4, 0, 0}, {-1, 3, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ClampPrisonerSelection(c.selected, c.prisoners), c.kept)
        << c.selected << " of " << c.prisoners;
  }
}

// The id doubles as the name, so one word serves both the tab's list and the title. Every research
// costs 100 gold and 50 food, the figures that the checks on LacksRequirements sit on or just
// under.
MsgResearch Research(std::string id, std::string status, int level, int need_level) {
  MsgResearch research;
  research._id = research.name = std::move(id);
  research.status_task = std::move(status);
  research.level = level;
  research.need_level = need_level;
  research.need_gold = 100;
  research.need_food = 50;
  return research;
}

TEST(LabRules, ThePossibleTabHidesWhatTheLaboratoryCannotYetStudy) {
  const std::vector<MsgResearch> researches = {
      Research("Low", "NORMAL", 1, 3),       Research("High", "NORMAL", 1, 6),
      Research("Top", "NORMAL", 5, 9),       Research("Running", "INPROGRESS", 2, 9),
      Research("Shut", "UNAVAILABLE", 0, 1),
  };
  const auto names = [](const std::vector<MsgResearch>& list) {
    std::vector<std::string> shown;
    for (const MsgResearch& research : list) shown.push_back(research._id);
    return shown;
  };
  // In a laboratory of level 5, "High" is hidden because it needs 6, and "Shut" because of its
  // status, though it needs only 1. "Top" and "Running" both need 9 and still show: one is at its
  // last level, the other already under way. The order of the list is kept.
  EXPECT_THAT(names(ResearchesOnTab(researches, LabTab::Possible, 5)),
              ElementsAre("Low", "Top", "Running"));
  EXPECT_EQ(ResearchesOnTab(researches, LabTab::All, 5).size(), researches.size());

  // The title names the level that the research would reach, 1 + 1 = 2, until there is none left
  // to reach.
  EXPECT_EQ(ResearchTitle(researches[0]), "Low Lv.2");
  EXPECT_EQ(ResearchTitle(researches[2]), "Top Lv.Max");

  // The arguments after the research are the laboratory's level, the gold and the food. Having
  // exactly what is needed is enough, and one short of either is not.
  EXPECT_FALSE(LacksRequirements(researches[0], 5, 100, 50));
  EXPECT_TRUE(LacksRequirements(researches[1], 5, 100, 50));
  EXPECT_TRUE(LacksRequirements(researches[0], 5, 99, 50));
  EXPECT_TRUE(LacksRequirements(researches[0], 5, 100, 49));
  EXPECT_FALSE(LacksRequirements(researches[3], 0, 0, 0));  // Running: it has been paid for.
}

TEST(ElixirRules, TheChoiceAndTheCountStayWithinWhatIsOffered) {
  std::vector<MsgElixirOption> options(6);
  // At most four options are shown; a shorter list is shown whole.
  EXPECT_EQ(ShownElixirOptions(options).size(), 4u);
  options.resize(2);
  EXPECT_EQ(ShownElixirOptions(options).size(), 2u);
  EXPECT_TRUE(ShownElixirOptions({}).empty());

  // An index outside the options returns to the first one, not to the nearest. With no options the
  // result is still 0, so it must not be used to index an empty list.
  EXPECT_EQ(ElixirOptionIndex(1, 2), 1);
  EXPECT_EQ(ElixirOptionIndex(3, 2), 0);
  EXPECT_EQ(ElixirOptionIndex(0, 0), 0);

  EXPECT_EQ(ClampElixirUnits(0), 1);
  EXPECT_EQ(ClampElixirUnits(250), 100);
  EXPECT_EQ(ClampElixirUnits(37), 37);

  MsgElixirOption option;
  option.need_gold = 900;
  option.need_magic_stone = 1;
  MsgLord lord;
  lord.gold = 90000;
  lord.magic_stone = 35;
  // Both costs grow with the units, and the scarcer one decides. For 35 units the lord needs 35
  // stones and 31,500 gold and has both; the 36th lacks a stone. With no stone cost the gold
  // decides: 100 × 900 is exactly his 90,000, and 101 would take 90,900.
  EXPECT_TRUE(CanPayElixirs(option, 35, lord));
  EXPECT_FALSE(CanPayElixirs(option, 36, lord));
  option.need_magic_stone = 0;
  EXPECT_TRUE(CanPayElixirs(option, 100, lord));
  EXPECT_FALSE(CanPayElixirs(option, 101, lord));
}

MsgDismantle Piece(std::string name, std::string grade, int level, bool worn = false) {
  MsgDismantle entry;
  entry.need_item.name = std::move(name);
  entry.need_item.grade = std::move(grade);
  entry.need_item.level_limit = level;
  entry.need_item.is_set.hero_id = worn;
  return entry;
}

std::vector<std::string> Names(const std::vector<MsgDismantle>& entries) {
  std::vector<std::string> names;
  for (const MsgDismantle& entry : entries) names.push_back(entry.need_item.name);
  return names;
}

TEST(TradingShopRules, WornPiecesComeLastInEveryOrder) {
  const std::vector<MsgDismantle> sent = {
      Piece("Worn epic", "EPIC", 5, true),   Piece("Rare 20", "RARE", 20),
      Piece("Legend 10", "LEGEND", 10),      Piece("Rare 30", "RARE", 30),
      Piece("Worn odd", "MYTHIC", 50, true),
  };
  // SortDismantles reorders the vector in place, so each sort starts from a fresh copy. AsSent in
  // particular would otherwise keep the order that the previous sort left.
  auto entries = sent;
  SortDismantles(entries, DismantleSort::ByGrade);
  // Equal grades are ordered by level, highest first, hence "Rare 30" before "Rare 20". Worn
  // pieces are sorted by the same rule among themselves, but after the rest, so even the level 50
  // piece stays behind when sorting by level.
  EXPECT_THAT(Names(entries),
              ElementsAre("Legend 10", "Rare 30", "Rare 20", "Worn epic", "Worn odd"));
  entries = sent;
  SortDismantles(entries, DismantleSort::ByLevel);
  EXPECT_THAT(Names(entries),
              ElementsAre("Rare 30", "Rare 20", "Legend 10", "Worn odd", "Worn epic"));
  entries = sent;
  SortDismantles(entries, DismantleSort::AsSent);
  EXPECT_THAT(Names(entries),
              ElementsAre("Rare 20", "Legend 10", "Rare 30", "Worn epic", "Worn odd"));
}

TEST(TradingShopRules, ATalkWithoutACountOfLinesSaysTheFirst) {
  // The number wraps round the count of lines, 7 % 4 = 3. A count of zero or less has to be caught
  // before that, since a remainder by zero is undefined.
  EXPECT_EQ(TalkLine(7, 4), 3);
  EXPECT_EQ(TalkLine(7, 0), 0);
  EXPECT_EQ(TalkLine(7, -2), 0);
}

MsgPromoteHero Tier(int tier, std::string hero, std::string next, std::string premium) {
  MsgPromoteHero promotion;
  promotion.tier = tier;
  promotion.hero.name = std::move(hero);
  // An empty name adds no entry, so the list of that kind stays empty and the tier leads nowhere
  // by that way.
  if (!next.empty()) promotion.next_heroes_normal.emplace_back().name = std::move(next);
  if (!premium.empty()) promotion.next_heroes_premium.emplace_back().name = std::move(premium);
  return promotion;
}

TEST(TokenVenderRules, ATierShowsItsOwnHeroOrWhereTheTierBelowLeads) {
  const std::vector<MsgPromoteHero> promotions = {Tier(1, "Petra", "Ivor", ""),
                                                  Tier(2, "Ivor", "Dagna", "Brenna")};
  // Tiers 1 and 2 have entries and give their own hero. Tier 3 has none, so the hero comes from
  // tier 2's next heroes, normal or premium by the flag. When the tier below is absent as well the
  // result is null, so callers must test the pointer.
  EXPECT_EQ(GetTierHero(promotions, 1, false)->name, "Petra");
  EXPECT_EQ(GetTierHero(promotions, 2, false)->name, "Ivor");
  EXPECT_EQ(GetTierHero(promotions, 3, false)->name, "Dagna");
  EXPECT_EQ(GetTierHero(promotions, 3, true)->name, "Brenna");
  EXPECT_EQ(GetTierHero({Tier(1, "Petra", "Ivor", "")}, 3, true), nullptr);

  EXPECT_EQ(VenderLineKey("VENDER_KNIGHT", 23), "VENDER_KNIGHT_103");
  std::vector<MsgCost> costs(2);
  // Holding exactly the needed count meets a cost, 3 of 3. A single unmet cost fails the whole
  // set.
  costs[0].need_count = costs[0].have_count = 3;
  EXPECT_TRUE(AreCostsMet(costs));
  costs[1].need_count = 1;
  EXPECT_FALSE(AreCostsMet(costs));
}

}  // namespace
