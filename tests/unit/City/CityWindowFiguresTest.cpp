// The rules of the lord, draft, tavern and visitor windows, which need no screen.
#include <gtest/gtest.h>

#include <climits>

#include "City/CityWindowDraftRules.h"
#include "City/CityWindowLordInfoRules.h"
#include "City/CityWindowPubRules.h"
#include "City/CityWindowVisitorRules.h"

namespace {

// Fame is held between 0 and 100, and a maximum of 0 gives 0 instead of a division by it. The
// production bonus is the product divided by ten: 24 * 5 / 10 = 12.
TEST(CityWindowFigures, ShareAndQuotientsOfAnEmptyMaximumAreZero) {
  EXPECT_EQ(FamePercent(1300, 4000), 32.5f);
  EXPECT_EQ(FamePercent(50, 0), 0);
  EXPECT_DOUBLE_EQ(LordProductionBonus(24, 5), 12.0);
  // A reply's figures of any size.
  EXPECT_DOUBLE_EQ(LordProductionBonus(INT_MIN, 5), -1073741824.0);
  EXPECT_EQ(FamePercent(INT_MAX, 1), 100);
  EXPECT_EQ(FamePercent(-3, 4000), 0);

  const DraftGauge gauge = GetDraftGauge(900, 1000, 5400, 6000, 3000);
  EXPECT_EQ(gauge.frame, 70);  // 7000 of 10000, truncated.
  // Both parts are shares of the 7000 that the frame covers, not of the 10000: 900 / 7000 gives 12
  // and 5400 / 7000 gives 77, each truncated.
  EXPECT_EQ(gauge.idle, 12);
  EXPECT_EQ(gauge.reserve, 77);
  const DraftGauge empty = GetDraftGauge(0, 0, 0, 0, 0);
  EXPECT_EQ(empty.frame, 0);
  EXPECT_EQ(empty.idle, 0);
  EXPECT_EQ(empty.reserve, 0);
}

// The smaller of the room and what the gold pays for wins: 9000 / 2000 allows 4 picks, while 90000
// would pay for 45 but there is room for 3. Negative room counts as none.
TEST(CityWindowFigures, PickCountsKeepToTheRoomTheGoldAndZero) {
  const struct {
    int room, gold, price, picks;
  } searches[] = {
      {18, 9000, 2000, 4}, {3, 90000, 2000, 3},
      {18, 1999, 2000, 0}, {18, 500, 0, 18},  // A free search is limited by the room alone.
      {-2, 9000, 2000, 0},                    // Over the cap.
  };
  for (const auto& [room, gold, price, picks] : searches) {
    EXPECT_EQ(SearchPickCount(room, gold, price), picks) << room << " " << gold << " " << price;
  }
  EXPECT_EQ(TicketPickCount(2, 5), 2);
  EXPECT_EQ(TicketPickCount(18, 1), 1);
  EXPECT_EQ(TicketPickCount(-1, 5), 0);
}

TEST(CityWindowFigures, TheSharedOptionGoesBackToTheFirstWhenTheListShrinks) {
  std::vector<MsgSearchOption> options(6);
  for (int i = 0; i < 6; ++i) options[i].option_id = std::to_string(i + 1);
  const auto shown = ShownSearchOptions(options);
  ASSERT_EQ(shown.size(), 4u);

  int index = 3;
  EXPECT_EQ(SelectedSearchOption(shown, index)->option_id, "4");
  options.resize(2);
  // Index 3 no longer fits two options, so the call picks the first and writes 0 back through the
  // reference.
  EXPECT_EQ(SelectedSearchOption(ShownSearchOptions(options), index)->option_id, "1");
  EXPECT_EQ(index, 0);
  options.clear();
  EXPECT_EQ(SelectedSearchOption(ShownSearchOptions(options), index), nullptr);
}

TEST(CityWindowFigures, TextsOfGradesSpeechAndRanks) {
  EXPECT_EQ(GradeBand("NORMAL", "RARE"), "1~2");
  EXPECT_EQ(GradeBand("EPIC", "LEGEND"), "4~5");
  EXPECT_EQ(PubSpeechKey(15, true), "PUB_115");
  // The key wraps at both ends of its range: 16 returns to "PUB_100" here, and -1 below gives the
  // same key as 22.
  EXPECT_EQ(PubSpeechKey(16, true), "PUB_100");
  EXPECT_EQ(PubSpeechKey(22, false), "PUB_122");
  EXPECT_EQ(PubSpeechKey(-1, false), "PUB_122");

  EXPECT_EQ(RankLetterNumber("A"), 0);
  EXPECT_EQ(RankLetterNumber("F"), 5);
  // Anything but a single known letter gives 0, the same number as "A".
  EXPECT_EQ(RankLetterNumber("G"), 0);
  EXPECT_EQ(RankLetterNumber("AB"), 0);
  EXPECT_EQ(VisitorKind("THIEFGUILD"), 2);
  EXPECT_EQ(VisitorKind("STRANGER"), 0);

  MsgLord lord;
  lord.ticket_cityguards = 3;
  lord.ticket_tolmero = 2;
  EXPECT_EQ(VisitorTickets(lord, "TOLMERO"), 2);
  EXPECT_EQ(VisitorTickets(lord, "STRANGER"), 0);
}

TEST(CityWindowFigures, ListsShowTheFirstThatHaveAPlace) {
  std::vector<MsgRecruitSlot> slots(5);
  slots[1].add_supply = 1500;
  const auto shown = ShownDraftSlots(slots);
  EXPECT_EQ(shown.size(), 3u);
  // Slot ids count from 1, so "2" finds slots[1]. Slot "4" is in the reply but beyond the three
  // shown, and is therefore not found.
  EXPECT_EQ(DraftedSlot(shown, "2")->add_supply, 1500);
  EXPECT_EQ(DraftedSlot(shown, "4"), nullptr);
  EXPECT_EQ(DraftedSlot(shown, "0"), nullptr);
  EXPECT_EQ(DraftedSlot({}, "1"), nullptr);

  std::vector<MsgVisitor> visitors(4);
  EXPECT_EQ(FirstPlaces(visitors, kVisitorRows).size(), 3u);
  visitors.resize(1);
  EXPECT_EQ(FirstPlaces(visitors, kVisitorRows).size(), 1u);
}

}  // namespace
