// The hero picker's sale and training, and their sums.
#include <algorithm>
#include <cmath>

#include "Common/Models/GameController.h"
#include "Common/Util/LevelText.h"
#include "Hero/HeroTrainingRules.h"
#include "Hero/HeroView.h"
#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "support/DrawnRecord.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;

constexpr int kZ = 6;

// Fills just the two columns a prediction needs; the other fields of a row keep their defaults.
// Rows stand in the order given, so list the levels upwards.
std::vector<MsgExpTable> Table(std::initializer_list<std::pair<int, int>> rows) {
  std::vector<MsgExpTable> table;
  for (const auto& [level, need] : rows) {
    MsgExpTable& row = table.emplace_back();
    row.level = level;
    row.need_exp = need;
  }
  return table;
}

TEST(HeroTrainingRulesTest, APredictionWalksTheTableUpToTheLevelLimit) {
  MsgHero hero;
  hero.level = 8;
  hero.level_max = 10;
  hero.exp = 20;
  const auto table = Table({{8, 100}, {9, 200}, {10, 300}});
  struct Case {
    int gained;
    int level;
    std::optional<int> percent;
    bool at_limit;
  };
  // The hero starts at level 8 with 20 exp, and the table asks 100 to leave level 8 and 200 to
  // leave level 9. Gaining 80 makes exactly 100, which already counts as level 9 at 0%. Gaining
  // 180 makes 200, less 100 for level 8, so 100 of 200 is 50%. Gaining 280 spends both rows and
  // lands on the limit of 10, and 9999 is held there too, with the surplus dropped.
  for (const Case& c : {Case{30, 8, 50, false}, Case{80, 9, 0, false}, Case{180, 9, 50, false},
                        Case{280, 10, 0, true}, Case{9999, 10, 0, true}}) {
    const LevelPrediction next = PredictLevel(table, hero, c.gained);
    EXPECT_EQ(next.level, c.level) << c.gained;
    EXPECT_EQ(next.percent, c.percent) << c.gained;
    EXPECT_EQ(next.at_limit, c.at_limit) << c.gained;
  }
  // With no rows there is nothing to divide by: the level stays and the percentage is left empty,
  // which is not the same as 0.
  const LevelPrediction without = PredictLevel({}, hero, 500);
  EXPECT_EQ(without.level, 8);
  EXPECT_FALSE(without.percent);

  // Before any teacher is chosen the line is the hero's own, and a maximum of 0 is 0%.
  hero.exp_max = 80;
  // 20 of the hero's own 80 is 25%, while the table's 100 for level 8 would give 20%, so the
  // result tells which of the two was used.
  EXPECT_EQ(PredictLevel(table, hero, 0).percent, 25);
  hero.exp_max = 0;
  // Here both the table's need and the hero's maximum are 0. Without any gain that must neither
  // raise the level nor divide by zero.
  const LevelPrediction at_rest = PredictLevel(Table({{8, 0}}), hero, 0);
  EXPECT_EQ(at_rest.level, 8);
  EXPECT_EQ(at_rest.percent, 0);
  EXPECT_FALSE(at_rest.at_limit);
}

TEST(HeroTrainingRulesTest, AHeroWithoutARecordAddsNothing) {
  std::vector<MsgVictim> victims(2);
  victims[0].id = "a";
  victims[0].add_exp = 10;
  victims[0].need_food = 100;
  victims[0].advance_permil = 5;
  victims[1] = victims[0];
  victims[1].add_exp = 99;  // Only the first record of an id counts.
  // "nobody" has no record and adds nothing, and of the two records for "a" the first gives 10,
  // not 99 or 109.
  const TrainSums sums = SumFeed(victims, {"a", "nobody"});
  EXPECT_EQ(sums.exp, 10);
  EXPECT_EQ(sums.food, 100);
  EXPECT_EQ(SumFeed(victims, {}).exp, 0);
  std::vector<MsgPrice> prices(1);
  prices[0].hero_id = "a";
  prices[0].price = 30;
  // The sum goes by the ids asked for, not by the prices: "a" is named twice and counts twice, 30
  // + 30, and "b" has no price and adds 0.
  EXPECT_EQ(SaleSum(prices, {"a", "b", "a"}), 60);
}

class HeroSaleTest : public support::Stage {
 protected:
  // The new screen size is set before the restart, so that the game starts up with it; the restart
  // is then followed by a sign-in.
  void SetUp() override {
    Stage::SetUp();
    phone.SetScreenSize({720, 1440});
    Restart();
    SignIn();
  }

  // Steps the picker once a frame and notes when it ends. The callback holds a shared pointer,
  // which keeps the picker alive behind the returned reference even after it has finished. Its own
  // `done` stops it from being stepped again or from touching finished_ once a later picker is
  // shown. Two pickers that are both unfinished would overwrite each other's result.
  HeroView& Show(E_HEROVIEW_TYPE mode) {
    auto picker = std::make_shared<HeroView>(&scene(), hero_context::kGeneric, mode, kZ);
    EveryFrame([this, picker, done = false]() mutable {
      if (!done) done = finished_ = picker->ProcLogic();
    });
    player.Settle();
    return *picker;
  }

  // Show does not clear this, so a test that shows a second picker after a finished one has to do
  // so itself.
  bool finished_ = false;
};

TEST_F(HeroSaleTest, AnEpicHeroIsSoldAfterAWarning) {
  const int points = Game().lord().sarvoth_point;
  const size_t heroes = Game().heroes().size();
  Show(HEROVIEW_INFO);
  player.Tap("Sell");
  EXPECT_TRUE(player.Sees("Back"));
  player.Screenshot("hero-sale");
  player.TapHeroCard("Dagna");  // Epic.
  player.Tap("Select");
  EXPECT_TRUE(player.Sees("Among them are heroes of a high grade!"));
  player.Tap("OK");
  const auto& request = server.Last<MsgHeroSell2Request>();
  ASSERT_EQ(request.ingredients.size(), 1u);
  // The count falls when the game has taken in the reply, so the checks on the card and the points
  // below must wait for it.
  player.WaitUntil("the sale", [&] { return Game().heroes().size() == heroes - 1; });
  player.Screenshot("hero-sale-reward");
  EXPECT_EQ(Game().GetHeroCard("DAGNA"), nullptr);
  EXPECT_GT(Game().lord().sarvoth_point, points);
}

TEST_F(HeroSaleTest, SellingEveryHeroIsRefusedAndBackLeavesTheSale) {
  // The account is cut down on the server, and the game learns of it by signing in anew. Two
  // heroes are enough to choose every one of them.
  server.Edit([](Account& account) { account.heroes.resize(2); });
  Restart();
  SignIn();
  Show(HEROVIEW_INFO);
  player.Tap("Sell");
  for (const HeroModel& hero : Game().heroes()) player.TapHeroCard(hero.name);
  player.Tap("Select");
  EXPECT_TRUE(player.Sees("At least one hero must stay."));
  // This OK just closes the message; the count of 0 below shows that it does not confirm a sale.
  player.Tap("OK");
  EXPECT_EQ(server.Count<MsgHeroSell2Request>(), 0);
  player.Tap("Back");
  EXPECT_TRUE(player.Sees("Sell"));
}

// A hero camped away cannot be sold: his status box says where he is, with no price over it, while
// the heroes at home show theirs.
TEST_F(HeroSaleTest, AHeroCampedAwayShowsWhereHeIsAndNoPrice) {
  server.Edit([](Account& account) {
    MsgParty party;
    party.field_id = "COAST_2";
    party.area_name = "Saltmarsh Reach";
    party.hero_ids = {account.HeroNamed("Corvin").id};
    account.Camp(std::move(party));
  });
  Restart();
  SignIn();
  Show(HEROVIEW_INFO);
  player.Tap("Sell");
  player.WaitFor("Choose a Hero");
  player.Settle();
  // Counts the price pictures whose centre lies less than 60 above or below that of the name,
  // which ties a price to one hero's card.
  const auto prices_on_row_of = [&](std::string_view name) {
    const float y = player.Find(name)->bounds.Center().y;
    return std::ranges::count_if(support::Look(), [&](const support::Seen& seen) {
      return seen.source == "reward_popup:1:20" && std::abs(seen.bounds.Center().y - y) < 60;
    });
  };
  EXPECT_TRUE(player.SeesOnRowOf("Saltmarsh Reach", "Corvin"));
  EXPECT_EQ(prices_on_row_of("Corvin"), 0);
  // A hero at home is the counterpart: without her, the 0 above would also pass if no price were
  // drawn for anybody.
  EXPECT_EQ(prices_on_row_of("Brenna"), 1);
}

// A refused sale leaves every hero and the choice as they were; a refused training closes the
// picker.
TEST_F(HeroSaleTest, ARefusedSaleChangesNothingAndARefusedTrainingCloses) {
  const size_t heroes = Game().heroes().size();
  HeroView& roster = Show(HEROVIEW_INFO);
  // The refusal is spent on one request: the second tap on Sell below gets its prices without any
  // mending in between. Until then the roster stays out of the sale, so Back is not there.
  server.Break("hero.sellinfo", Fault::Refuse("The market is closed."));
  player.Tap("Sell");
  player.WaitFor("The market is closed.");
  player.WaitUntilGone("The market is closed.");
  EXPECT_FALSE(player.Sees("Back"));
  player.Tap("Sell");
  player.WaitFor("Back");
  player.TapHeroCard("Dagna");
  player.Tap("Select");
  server.Break("hero.sell2", Fault::Refuse("Dagna will not go."));
  player.Tap("OK");
  player.WaitFor("Dagna will not go.");
  player.WaitUntilGone("Dagna will not go.");
  // After the refusal the hero is still owned, still chosen, and the picker still runs, so the
  // player could try again at once.
  EXPECT_EQ(Game().heroes().size(), heroes);
  EXPECT_EQ(roster.selection().size(), 1u);
  EXPECT_FALSE(finished_);
  player.PressBack();
  player.WaitUntil("the roster to close", [&] { return finished_; });

  // The roster left this true. Unless it is cleared, the wait for the training picker below would
  // be over before the refusal arrives.
  finished_ = false;
  HeroView& training = Show(HEROVIEW_TRAIN_TARGET);
  server.Break("hero.traininfo", Fault::Refuse("Nobody teaches today."));
  player.TapHeroCard("Yara");
  player.Tap("Select");
  player.WaitUntil("the picker to close", [&] { return finished_; });
  // A picker closed by a refusal must not look like one closed by a choice, although Select was
  // tapped in it.
  EXPECT_FALSE(training.TouchedSelBtn());
}

TEST_F(HeroSaleTest, TrainingShowsTheLevelItLeadsToAndWantsTheFood) {
  // Written into the game's own model, and too little for the lesson chosen below.
  Game().lord().food = 100;
  HeroView& picker = Show(HEROVIEW_TRAIN_TARGET);
  player.TapHeroCard("Yara");
  player.Tap("Select");
  player.WaitFor("Who Teaches?");
  // The first choice is the hero to be taught, and her id goes out with the request. The picker
  // then stays open and asks for the teachers.
  const std::string target = server.Last<MsgHeroTraininfoRequest>().hero_id;
  player.TapHeroCard("Zorin");
  player.WaitFor("Train");
  const HeroModel& yara = *Game().GetHero(target);
  EXPECT_FALSE(player.Sees(LevelText(yara.level) + "  "));  // Zorin's lessons take her further.
  EXPECT_TRUE(player.Sees("+200"));
  player.Screenshot("hero-training");
  // The captions are black on the bar's plate, the level line centred at 535.
  for (const char* caption : {"EXP", "Food", "Advance"})
    EXPECT_EQ(support::DrawnLabel(caption)["color"], "#000000");
  for (const support::Seen& seen : support::Look()) {
    if (seen.text.ends_with(" reached")) EXPECT_NEAR(seen.bounds.Center().x, 535, 2);
  }
  player.Tap("Train");
  EXPECT_TRUE(player.Sees("There is not enough food for this training."));
  player.Tap("OK");
  EXPECT_FALSE(finished_);
  // With the food there, the same tap on Train goes through; the teacher chosen earlier was kept
  // across the warning.
  Game().lord().food = 100'000;
  player.Tap("Train");
  player.WaitUntil("the picker to close", [&] { return finished_; });
  ASSERT_EQ(picker.chosen().size(), 1u);
  // chosen() holds the teacher. The trainee was chosen in the step before and must not turn up in
  // it.
  EXPECT_NE(picker.chosen().front(), target);
}

}  // namespace
