// A visitor's page and its investment with what the server may send that has no place on them.
#include <functional>

#include "City/CityFrames.h"
#include "City/InvestView.h"
#include "City/InvestorRankView.h"
#include "City/VisitorView.h"
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "animation/AniFileResourceManager.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using VisitorViewTest = support::Stage;
using namespace std::chrono_literals;

// Makes a visitor with the given number of offers at 1000 gold each, and six investors, more than
// the four that the visitor's page has room for. The views get the visitor's address, so a test
// keeps it alive until they have closed.
MsgVisitor Visitor(int options, int leaves_in) {
  MsgVisitor visitor;
  visitor.visitor_id = "TOLMERO";
  visitor.dev_rank = "D";
  visitor.type_card_grade_max = "EPIC";
  visitor.leaves_in = leaves_in;
  for (int i = 0; i < options; ++i) {
    MsgInvestOption& option = visitor.inv_options.emplace_back();
    option.option_id = std::to_string(i + 1);
    option.name = "Offer " + std::to_string(i + 1);
    option.gold_cost = 1000;
  }
  for (int i = 0; i < 6; ++i)
    visitor.investors.emplace_back().name = "Lord " + std::to_string(i + 1);
  return visitor;
}

AniFileData* VisitorFile() {
  return AniFileResourceManager::Get()->GetAnifileData("Common/city_visitor");
}

// The departure's countdown stands at its place beside the name, its digits from 35 right of it,
// on the visitor's badge.
TEST_F(VisitorViewTest, TheDepartureCountsDownOnTheVisitorsBadge) {
  SignIn();
  MsgVisitor visitor = Visitor(3, 3599);
  Open<VisitorView>(&scene(), CityFile(), VisitorFile(), &visitor, 20);
  // The name stands 44 below the page's top, which gives the top without knowing where the page
  // was placed.
  const float top = player.Find("Tolmero")->bounds.y - 44;
  const std::vector<support::Seen> screen = support::Look();
  const auto badge = std::ranges::find(screen, "City_Common:25:2", &support::Seen::source);
  ASSERT_NE(badge, screen.end());
  // Each digit is a picture of its own, so their bounds are joined into one rectangle for the
  // whole countdown.
  std::optional<engine::Rect> digits;
  for (const support::Seen& seen : screen) {
    if (!seen.source.starts_with("Menu_Common:23:")) continue;
    digits = digits ? digits->Union(seen.bounds) : seen.bounds;
  }
  ASSERT_TRUE(digits);
  EXPECT_NEAR(digits->x, 442 + 35, 1);
  EXPECT_NEAR(digits->y, top + 62, 1);
  // Joining the digits to the badge leaves its bounds unchanged just when they lie wholly inside
  // it.
  EXPECT_EQ(badge->bounds.Union(*digits), badge->bounds);
}

TEST_F(VisitorViewTest, AFullRosterDrawsNothingAndADepartureLeavesTheRankingReachable) {
  SignIn();
  // One hero over the cap leaves -1 free places, which the page has to show as 0.
  Game().lord().heroes_count_max = static_cast<int>(Game().heroes().size()) - 1;  // Over the cap.
  MsgVisitor visitor = Visitor(3, 5);
  auto& view = Open<VisitorView>(&scene(), CityFile(), VisitorFile(), &visitor, 20);
  EXPECT_TRUE(player.Sees("0 heroes at once"));
  player.Tap("Recruit 1");
  player.Tap("0 heroes at once");
  // Neither the single draw nor the one for 0 heroes may spend a ticket.
  EXPECT_EQ(server.Count("legion.useticket"), 0);
  EXPECT_TRUE(player.Sees("Lord 4"));
  EXPECT_FALSE(player.Sees("Lord 5"));

  // The visitor leaves in 5 seconds, so 6 seconds carry the countdown past its end; it stops at 0
  // and does not turn negative.
  clock.Advance(6s);
  player.Settle();
  EXPECT_EQ(view.GetTime(), 0);
  player.Tap("See all");
  player.WaitFor("Lord 6");
  player.Tap("OK");
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(VisitorViewTest, AnInvestmentShowsTheOffersThereAreAndAsksNothingOfAPoorLord) {
  SignIn();
  Game().lord().gold = 10;
  MsgVisitor visitor = Visitor(1, 600);
  Open<InvestView>(&scene(), CityFile(), VisitorFile(), &visitor, 20);
  EXPECT_TRUE(player.Sees("Offer 1"));
  const auto invest = player.FindAll("Invest");
  ASSERT_EQ(invest.size(), 2u);  // The title and the one offer's button.
  // The title is found first and the button last, hence back().
  player.TapAt(invest.back().bounds.Center());
  player.WaitFor("not have enough gold");
  player.Tap("Cancel");
  EXPECT_EQ(server.Count("legion.invest"), 0);
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

// Unlike the offers' figures, the result's are plain numbers.
TEST_F(VisitorViewTest, TheResultOfAnInvestmentSaysItsPointsWithoutSeparators) {
  SignIn();
  Game().lord().gold = 100000;
  MsgVisitor visitor = Visitor(1, 600);
  visitor.inv_options[0].dev_point = 1500;
  Open<InvestView>(&scene(), CityFile(), VisitorFile(), &visitor, 20);
  // The offer writes its 1500 points with a separator, and the result below writes the same figure
  // without one.
  EXPECT_TRUE(player.SeesExactly("+1,500"));
  player.TapAt(player.FindAll("Invest").back().bounds.Center());
  player.Tap("OK");
  player.WaitFor("points invested");
  // my_dev is read here, after the investment, from the same object that the view was given, so
  // the expected total is the current one.
  EXPECT_TRUE(
      player.Sees(StringFormat("1500 points invested.\nIn all: %d points", visitor.my_dev)));
  player.TapAt({360, 640});
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

// A bonus is drawn with the digit frames, whose row goes on with '+', '(' and ')': a bonus of 12
// is the digits 1 and 2, not the frame that follows the nine.
TEST_F(VisitorViewTest, ABonusOfTwoDigitsIsDrawnAsItsDigits) {
  SignIn();
  MsgVisitor visitor = Visitor(3, 600);
  visitor.investors[0].grade_bonus = 12;
  // The visitor's page and the full ranking each draw the bonus, so both are opened in turn on the
  // same investors, one closed before the next.
  const std::vector<std::function<void()>> pages = {
      [&] { Open<VisitorView>(&scene(), CityFile(), VisitorFile(), &visitor, 20); },
      [&] { Open<InvestorRankView>(&scene(), CityFile(), visitor.investors, 20); }};
  for (const auto& open : pages) {
    open();
    player.Settle();
    EXPECT_TRUE(player.SeesExactly("+12"));
    EXPECT_FALSE(player.Sees("+("));
    player.PressBack();
    player.Settle();
    EXPECT_EQ(open_windows(), 0);
  }
}

}  // namespace
