#include "Common/Models/GameController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroView.h"
#include "messages/HeroMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kZ = 6;
constexpr int kWarehouse = 4;

class HeroViewTest : public support::Stage {
 protected:
  using Stage::Stage;

  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // The picker stays alive after it has finished, so that it can be asked.
  HeroView& Show(std::shared_ptr<HeroView> picker) {
    // Cleared for every picker, so an earlier one's end cannot be taken for this one's.
    finished_ = exited_ = false;
    picker_ = picker.get();
    // The callback owns the picker and ends by returning true as soon as another one is shown, so
    // that just the latest writes the flags. Read what an earlier picker chose before showing the
    // next, unless the test holds a pointer of its own.
    Poll([this, picker] {
      if (picker_ != picker.get()) return true;
      // ProcLogic is not called again once it has returned true, but has_left is still read
      // afterwards.
      if (!finished_) finished_ = picker->ProcLogic();
      exited_ = picker->has_left();
      return false;
    });
    player.Settle();
    return *picker;
  }

  HeroView& Show(E_HEROVIEW_TYPE mode, int context = hero_context::kGeneric,
                 std::string task_kind = {}, std::vector<std::string> grades = {}) {
    return Show(std::make_shared<HeroView>(&scene(), context, mode, kZ, task_kind, grades));
  }

  // `current` is the caption the sort button bears now, which opens the list. A row takes effect
  // with OK, and the button then bears the new order's name, so calls in a row must follow on from
  // each other.
  void SortBy(std::string_view current, std::string_view row) {
    player.Tap(current);
    player.Tap(row);
    player.Tap("OK");
  }

  // The names on the cards in view, from the top.
  std::vector<std::string> Cards() {
    // Keyed by height, which sorts the names from the top down and merges texts drawn at the same
    // height.
    std::map<float, std::string> by_height;
    for (const support::Seen& seen : support::Look()) {
      // The whole text must equal a hero's name, so "Lv.43 Brenna" does not count. The names come
      // from the player's own heroes: another lord's hero is found just when the player has one of
      // the same name.
      const bool is_name = std::ranges::count(Game().heroes(), seen.text, &HeroModel::name) > 0;
      if (is_name && seen.source.empty()) by_height[seen.bounds.Center().y] = seen.text;
    }
    std::vector<std::string> names;
    for (const auto& [y, name] : by_height) names.push_back(name);
    return names;
  }

  // The name must exist, for the result of the search is dereferenced unchecked.
  static HeroModel& Named(std::string_view name) {
    return *std::ranges::find(Game().heroes(), name, &HeroModel::name);
  }

  HeroView* picker_ = nullptr;
  bool finished_ = false;
  bool exited_ = false;
};

TEST_F(HeroViewTest, RecommendsTheCleverestBuilderAndTakesAnotherChoice) {
  HeroView& picker = Show(HEROVIEW_SELECT, kWarehouse, "DEVELOP");
  EXPECT_EQ(server.Last<MsgHeroIndexRequest>().type_task, "DEVELOP");
  EXPECT_EQ(Cards().front(), "Brenna");
  EXPECT_TRUE(player.Sees("Recommended"));
  EXPECT_TRUE(player.Sees("Building\n16.0%"));
  EXPECT_TRUE(player.Sees("Lv.43 Brenna"));
  player.Screenshot("hero-picker");

  // While the bar is in, a touch outside must not close the picker; the last part of the mission
  // test below shows the opposite case.
  player.TapAt({360, 20});  // Outside, while the bar is in.
  ASSERT_FALSE(finished_);
  // One touch on the recommended hero leaves nobody chosen and takes the Select button away, so
  // Xander is picked from an empty choice.
  player.TapHeroCard("Brenna");
  EXPECT_FALSE(player.Sees("Select"));
  EXPECT_FALSE(player.Sees("Chosen"));

  player.PickHero("Xander");
  ASSERT_TRUE(finished_ && picker.TouchedSelBtn());
  EXPECT_EQ(*picker.GetSelectHero(), Named("Xander").id);
  EXPECT_THAT(picker.chosen(), ElementsAre(Named("Xander").id));

  HeroView& again = Show(HEROVIEW_SELECT, kWarehouse, "DEVELOP");
  // A new picker does not carry over Xander from the one before.
  EXPECT_THAT(again.chosen(), IsEmpty());
  player.PickHero("Brenna");
  EXPECT_EQ(*again.GetSelectHero(), Named("Brenna").id);
}

TEST_F(HeroViewTest, ShowsWhyAHeroCannotBeChosenAndAsksAgainWhenOneRecovers) {
  server.Edit([](Account& account) {
    MsgHero& aldric = account.HeroNamed("Aldric");
    aldric.atk = aldric.atk_max = 9000;
    aldric.status_hero = "AGONY";
    aldric.recovery_remain_time = 90;
    account.HeroNamed("Brenna").levelup_event_count = 1;
    account.HeroNamed("Brenna").hp_64 /= 2;
    account.HeroNamed("Brenna").unit_count -= 100;
    account.StartTask("SEARCH", "", account.HeroNamed("Corvin").id, 3600);
  });
  // The fixture has signed in already; signing in again brings the edited heroes into the game.
  SignIn();
  Show(HEROVIEW_INFO);
  for (const char* text : {"In agony", "Searching", "Waiting", "New skill", "32/50"}) {
    EXPECT_TRUE(player.Sees(text)) << text;
  }
  player.Screenshot("hero-roster");
  player.Tap("Army");
  EXPECT_TRUE(player.Sees("188"));
  player.Screenshot("hero-roster-army");

  // He recovers on the server at once, but the game goes on showing the agony until its own
  // countdown of 90 seconds runs out and it asks again.
  server.Edit([](Account& account) { account.HeroNamed("Aldric").status_hero = "USUAL"; });
  clock.Advance(60s);
  player.Tap("Stats");  // Redrawing must not start the countdown over.
  EXPECT_EQ(server.Count<MsgHeroIndexRequest>(), 1);
  // 60 and 31 seconds make 91, just past the 90. Had the redraw at 60 started the countdown over,
  // 59 seconds would still be left and the wait below would fail.
  clock.Advance(31s);
  player.WaitUntilGone("In agony");
  player.Settle();
  EXPECT_EQ(server.Count<MsgHeroIndexRequest>(), 2);

  // Neither the hero's page nor the sale may leave the roster stuck.
  player.TapHeroCard("Brenna");
  player.WaitFor("Base Stats");
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  player.Tap("Sell");
  EXPECT_TRUE(player.Sees("Brenna"));
  player.PressBack();
  // Back pressed in the sale ends the whole roster, and has_left tells this from an end by Select,
  // after which exited_ stays false.
  EXPECT_TRUE(finished_ && exited_);
}

TEST_F(HeroViewTest, APortraitOpensTheHerosPageInsteadOfChoosing) {
  Show(HEROVIEW_SELECT, hero_context::kItemUse);
  const engine::Vec2 portrait(110, player.Find("Corvin")->bounds.Center().y);
  // A drag that starts on the portrait scrolls the list and must not count as a touch on it.
  player.Drag(portrait, portrait + engine::Vec2(0, 30));
  EXPECT_FALSE(player.Sees("Base Stats"));
  player.TapAt(portrait);
  EXPECT_TRUE(player.Sees("Base Stats"));
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  EXPECT_FALSE(player.Sees("Chosen"));
  player.PickHero("Corvin");
  EXPECT_TRUE(finished_);
}

TEST_F(HeroViewTest, APartyIsFollowedByASupporter) {
  HeroView& picker = Show(HEROVIEW_PARTY_SET);
  // Read before Select, because the supporters take the place of these cards. The order matters
  // too: chosen() is expected to follow it.
  const std::vector<std::string> party = Cards();
  EXPECT_TRUE(player.Sees("4/4"));
  // The party comes filled, so this Select needs no touch on a card. It leads on to the
  // supporters, and the second Select below ends the picker.
  player.Tap("Select");
  EXPECT_TRUE(player.Sees("0/1") && player.Sees("Time left"));
  player.TapHeroCard("Isolde");  // Still lent elsewhere.
  EXPECT_TRUE(player.Sees("0/1"));
  player.TapHeroCard("Thorne");
  player.Screenshot("hero-supporters");
  player.Tap("Select");

  ASSERT_TRUE(finished_ && picker.TouchedSelBtn());
  EXPECT_THAT(picker.chosen(), ElementsAre(Named(party[0]).id, Named(party[1]).id,
                                           Named(party[2]).id, Named(party[3]).id));
  EXPECT_EQ(picker.supporter_lord_id(), "lord-Thorne");
  EXPECT_EQ(Game().chosen_supporter()->name, "Garrick");

  HeroView& revenge = Show(HEROVIEW_SUPPORTER_REVENGE);
  // The game still holds Garrick from the picker above. Selecting with no supporter must leave
  // none there, or he would go along unasked.
  player.Tap("Select");
  EXPECT_TRUE(revenge.TouchedSelBtn());
  EXPECT_EQ(Game().chosen_supporter(), nullptr);
  EXPECT_EQ(revenge.supporter_lord_id(), "");
}

TEST_F(HeroViewTest, AShortDungeonPartyNeedsConfirming) {
  HeroView& picker = Show(HEROVIEW_DUNGEON);
  player.PickHero("Aldric");
  // Cancel goes back to the picker with Aldric still chosen, so Select can be tapped again
  // straight away.
  player.Tap("Cancel");
  EXPECT_FALSE(finished_);
  player.Tap("Select");
  player.Tap("OK");
  EXPECT_TRUE(finished_ && picker.TouchedSelBtn() && !exited_);

  Show(HEROVIEW_DUNGEON, hero_context::kGeneric, {}, {"LEGEND"});
  player.TapHeroCard("Aldric");
  player.TapHeroCard("Brenna");
  player.PickHero("Corvin");
  // With three heroes no question comes in between: Select alone ends the picker, without an OK.
  EXPECT_TRUE(finished_);
}

TEST_F(HeroViewTest, TroopsMoveBetweenTwoHeroesOfAParty) {
  // The party, the locks and the empty troop are set in the game's model alone. That holds because
  // this mode asks the server for no list, as the count of 0 at the end confirms; a reply could
  // overwrite them.
  MsgParty& party = Game().realm.parties.emplace_back();
  party.area_name = "Moor";
  for (const char* name : {"Aldric", "Petra", "Wren"}) {
    Named(name).is_locked = true;
    party.hero_ids.push_back(Named(name).id);
  }
  // An id that belongs to no hero must be passed over when the party's cards are built.
  party.hero_ids.push_back("long-gone");
  Named("Wren").unit_count = 0;

  const auto picker = std::make_shared<HeroView>();
  // The mode and the party, found by its area's name, are given before Init puts the picker on the
  // scene.
  picker->InitSort(hero_context::kUnits, HEROVIEW_UNIT_TRANSFER_TARGET);
  picker->SetParty("Moor");
  picker->Init(&scene(), kZ);
  Show(picker);
  // The first pick names the receiver and the picker stays open for the giver. Petra, who
  // receives, and Wren, who has no troops, cannot be the giver, so touching them brings up no
  // Select.
  player.PickHero("Petra");
  EXPECT_TRUE(player.Sees("Receives troops") && player.Sees("No troops"));
  player.TapHeroCard("Petra");
  player.TapHeroCard("Wren");
  EXPECT_FALSE(player.Sees("Select"));
  player.PickHero("Aldric");

  EXPECT_EQ(picker->target_hero_id(), Named("Petra").id);
  EXPECT_EQ(*picker->GetSelectHero(), Named("Aldric").id);
  EXPECT_EQ(server.Count<MsgHeroIndexRequest>(), 0);
}

TEST_F(HeroViewTest, ListsPromotionsAndAnotherLordsHeroes) {
  server.Edit([](Account& account) { account.HeroNamed("Una").level = 100; });
  // Promotions are matched to the player's heroes by card id. The third matches nobody and gets no
  // card.
  std::vector<MsgPromoteHero> promotions(3);
  promotions[0].hero.card_id = "UNA";
  promotions[0].need_food = 12000;
  promotions[1].hero.card_id = "WREN";
  promotions[2].hero.card_id = "NOT_OWNED";
  const auto promote = std::make_shared<HeroView>(&scene(), 0, HEROVIEW_PROMOTE, kZ);
  promote->SetPromoteHero(promotions);
  Show(promote);
  EXPECT_THAT(Cards(), testing::UnorderedElementsAre("Wren", "Una"));
  player.TapHeroCard("Una");
  EXPECT_TRUE(player.Sees("12,000") && player.Sees("Level too low"));
  player.Screenshot("hero-promotion");
  player.Tap("Close");
  // Una's card tells the cost and the obstacle, but she cannot be chosen, so closing leaves no
  // selected hero.
  EXPECT_EQ(promote->GetSelectHero(), nullptr);

  Show(HEROVIEW_INFO_LEGION).SendNet_LordHero("lord-Maelis");
  // Show has settled before this request goes out, so the other lord's heroes have to be waited
  // for.
  player.WaitFor("Lv.31 Maelis");
  player.Settle();
  EXPECT_EQ(server.Last<MsgLegionCheckRequest>().target_id, "lord-Maelis");
  EXPECT_THAT(Cards(), testing::UnorderedElementsAre("Corvin", "Wren", "Xander"));
  player.Screenshot("hero-other-lord");
}

TEST_F(HeroViewTest, EndsWhenTheListFailsAndWarnsWhenNobodyFits) {
  server.Break("hero.index", Fault::Fail());
  EXPECT_FALSE(Show(HEROVIEW_SEARCH).TouchedSelBtn());
  EXPECT_TRUE(finished_ && player.Sees("Please try again"));
  player.Tap("OK");
  server.Mend();

  const auto mission = std::make_shared<HeroView>();
  mission->InitSort(hero_context::kMission, HEROVIEW_SELECT);
  // No hero reaches a power of 999, so the mission's list has nobody to offer.
  mission->SetCondition("POW", 999);
  mission->Init(&scene(), kZ);
  Show(mission);
  EXPECT_TRUE(player.Sees("None of your heroes") && player.Sees("Power too low"));
  player.WaitUntilGone("None of your heroes");
  // With nobody to choose, a touch at the same place outside does end the picker, and it does not
  // count as having left.
  player.TapAt({360, 20});
  EXPECT_TRUE(finished_ && !exited_);
}

TEST_F(HeroViewTest, TellsTheTutorialOfItsButtons) {
  // Records the ids the picker reports. Nothing hands it to the picker, so it has to be there
  // before the picker is shown.
  struct Tutorial : TriggerObjectRegistry {
    void SetTriggerOBJ(int id) override { registered.push_back(id); }
    void SetClicked(int id) override { clicked.push_back(id); }
    std::vector<int> registered, clicked;
  } tutorial;

  const auto picker = std::make_shared<HeroView>(&scene(), 0, HEROVIEW_PARTY_SET, kZ);
  picker->SetMadeWhere(HEROVIEW_WHERE_WORLD_AREA);
  Show(picker);
  player.TapHeroCard(Cards().front());
  player.Tap("Select");
  player.PressBack();
  // Other buttons may register as well, so the ids are looked for among the rest, while the clicks
  // must match exactly and in order.
  EXPECT_THAT(tutorial.registered, testing::IsSupersetOf({30830, 30850, 30900, 30901}));
  EXPECT_THAT(tutorial.clicked, ElementsAre(30830, 30900, 30850));
}

class LongHeroListTest : public HeroViewTest {
 protected:
  LongHeroListTest() : HeroViewTest({.demo = {.heroes = 500}}) {}

  // Counts the node itself and everything below it, so a node without children gives 1.
  static int NodesUnder(const engine::Node& node) {
    int count = 1;
    for (const auto& child : node.GetChildren()) count += NodesUnder(*child);
    return count;
  }
};

TEST_F(LongHeroListTest, SortsAndFiltersFiveHundredAndBuildsOnlyWhatShows) {
  phone.SetScreenSize({720, 1080});
  Restart();
  SignIn();
  HeroView& picker = Show(HEROVIEW_SELECT, hero_context::kGeneric, {}, {"RARE", "NORMAL"});
  // One node for each of the 500 heroes would already reach this bound, so cards out of view
  // cannot have been built.
  EXPECT_LT(NodesUnder(*picker.content()), 500);
  player.Screenshot("hero-picker-1080");

  SortBy("By attack", "Newest first");
  EXPECT_THAT(Cards(), ElementsAre("Torvald 16", "Sigrid 16", "Rowan 16", "Quill 16", "Petra 16"));
  player.Tap("Newest");
  player.Screenshot("hero-sort-list");
  // Closing the list without OK keeps the order, which is why the next SortBy still finds "Newest"
  // on the button.
  player.Tap("Close");

  SortBy("Newest", "By level");
  EXPECT_TRUE(player.Sees("Select_Card_3:0:0"));
  for (const std::string& name : Cards()) EXPECT_EQ(Named(name).level, 20) << name;
  SortBy("By level", "By grade");
  EXPECT_TRUE(player.Sees("Select_Card_3:0:0"));
}

}  // namespace
