/*
 * Checks how heroes are sorted, picked and refused under the different view modes. The tests fill
 * `choice` with pointers to heroes owned by the fixture, set its rules directly or through
 * `InitSort`, and read back the order or the selection. Sorting works in place, so within a test
 * each order builds on the one before.
 */
#include <gmock/gmock.h>

#include <functional>
#include <list>

#include "Common/Models/GameController.h"
#include "Hero/HeroChoice.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroChoiceTest : public testing::Test {
 protected:
  // The game controller outlives a single test unless it is destroyed here, and would carry its
  // state into the next one.
  void TearDown() override { GameController::DestroyGameController(); }

  HeroModel& Add(std::string id, int level = 1, std::string grade = "NORMAL") {
    HeroModel& hero = heroes_.emplace_back();
    hero.id = std::move(id);
    hero.level = level;
    hero.level_max = 60;
    hero.grade = std::move(grade);
    hero.unit_count = 10;
    choice.heroes.push_back(&hero);
    return hero;
  }

  // Joins the ids in their new order, so that one string comparison checks the whole list.
  std::string SortedBy(E_SORT_ID sort) {
    choice.SetSort(sort);
    std::string order;
    for (const HeroModel* hero : choice.heroes) order += hero->id;
    return order;
  }

  HeroChoice choice;

 private:
  // `choice` and the callers of `Add` hold addresses of these heroes. A list keeps them in place
  // as it grows, which a vector would not.
  std::list<HeroModel> heroes_;
};

TEST_F(HeroChoiceTest, TheContextAndTheModeGiveTheFirstSortAndLayout) {
  // Neither value decides alone: the two HEROVIEW_DRAFT rows differ just in their context, 201
  // against 2, and get different sorts and layouts.
  const std::tuple<int, E_HEROVIEW_TYPE, E_SORT_ID, E_VIEW_TYPE> cases[] = {
      {200, HEROVIEW_SELECT, SORT_ATK, CARD_VIEW_BATTLE},
      {201, HEROVIEW_DRAFT, SORT_INT, CARD_VIEW_ABILITY},
      {2, HEROVIEW_DRAFT, SORT_LEVEL, CARD_VIEW_ARMY},
      {202, HEROVIEW_INFO, SORT_ATK, CARD_VIEW_BATTLE},
      {208, HEROVIEW_DUNGEON, SORT_GRADE, CARD_VIEW_ARMY},
      {4, HEROVIEW_SELL, SORT_GRADE, CARD_VIEW_ABILITY},
  };
  for (const auto& [context, mode, sort, layout] : cases) {
    choice.InitSort(context, mode);
    EXPECT_EQ(std::pair(choice.sort, choice.layout), std::pair(sort, layout)) << context;
  }
}

TEST_F(HeroChoiceTest, OnlyAMissionsFirstSortAscends) {
  Add("a").pow = 90;
  Add("b").pow = 10;
  Add("c").pow = 50;
  choice.InitSort(hero_context::kMission, HEROVIEW_SELECT);
  choice.rules.condition = {HeroCondition::Kind::Stat, "POW", 50};
  // Ascending gives c (50) before a (90), and b (10) misses the minimum of 50 and goes last. The
  // same sort asked for again descends.
  EXPECT_EQ(SortedBy(SORT_POW), "cab");
  EXPECT_EQ(SortedBy(SORT_POW), "acb");
}

TEST_F(HeroChoiceTest, GradesKeepTheSortBeforeAndHitPointsCountInFull) {
  Add("a", 30).hp_64 = 7;
  // The lower 32 bits of this value are 1, so cutting it short would put b last instead of first.
  Add("b", 10, "LEGEND").hp_64 = (int64_t{1} << 32) + 1;
  Add("c", 40).hp_64 = 5;
  Add("d", 20, "LEGEND").hp_64 = 6;
  EXPECT_EQ(SortedBy(SORT_HP), "badc");
  // Both legends come first and keep their order by hit points, b before d. After the sort by
  // level the same call gives d before b.
  EXPECT_EQ(SortedBy(SORT_GRADE), "bdac");
  EXPECT_EQ(SortedBy(SORT_LEVEL), "cadb");
  EXPECT_EQ(SortedBy(SORT_GRADE), "dbca");
}

TEST_F(HeroChoiceTest, UnfitHeroesGoLastAndAreNotRecommended) {
  Add("locked", 50).is_locked = true;
  Add("-agony-", 40).status_hero = "AGONY";
  Add("free", 1);
  choice.rules.mode = HEROVIEW_INFO;
  EXPECT_EQ(SortedBy(SORT_LEVEL), "locked-agony-free");
  choice.rules.mode = HEROVIEW_PARTY_REWARD;  // Locked, but by no task.
  EXPECT_EQ(SortedBy(SORT_LEVEL), "lockedfree-agony-");
  choice.rules.mode = HEROVIEW_PARTY_SET;
  // Both unfit heroes follow the free one, and the locked hero comes last in spite of its higher
  // level, 50 against 40.
  EXPECT_EQ(SortedBy(SORT_LEVEL), "free-agony-locked");

  // The heroes stay the same for both calls, so the task kind alone makes the difference.
  choice.task_kind = "RESEARCH_BATTLE";
  choice.SetRecommend();
  EXPECT_THAT(choice.selection, IsEmpty());
  choice.task_kind = "DEVELOP";
  choice.SetRecommend();
  EXPECT_THAT(choice.selection, ElementsAre("free"));
}

TEST_F(HeroChoiceTest, AFullSelectionGivesUpItsLatestHero) {
  for (const char* id : {"a", "b", "c", "d", "e"}) Add(id);
  choice.rules.mode = HEROVIEW_PARTY_SET;
  // The selection is now d, a, c, b, which is full at four. Adding e pushes out b, the latest, and
  // `dropped` is its index in `heroes`, 1, not its place in the selection, 3.
  for (const int index : {3, 0, 2, 1}) choice.Toggle(index);
  EXPECT_EQ(choice.Toggle(4)->dropped, 1);
  EXPECT_FALSE(choice.Toggle(0)->added);
  EXPECT_THAT(choice.selection, ElementsAre("d", "c", "e"));
}

TEST_F(HeroChoiceTest, EachModeRefusesItsOwnHeroes) {
  struct Case {
    std::function<void(HeroModel&)> change;
    E_HEROVIEW_TYPE refuses, accepts;
  };
  // Each row changes one field and pairs a mode that refuses the hero for it with one that does
  // not mind.
  const Case cases[] = {
      {[](auto& hero) { hero.is_locked = true; }, HEROVIEW_SELECT, HEROVIEW_SELECT_LEADER},
      {[](auto& hero) { hero.status_hero = "AGONY"; }, HEROVIEW_DRAFT, HEROVIEW_SELECT_LEADER},
      {[](auto& hero) { hero.is_protected = true; }, HEROVIEW_SELL, HEROVIEW_TRAIN_TARGET},
      {[](auto& hero) { hero.level = 100; }, HEROVIEW_TRAIN_TARGET, HEROVIEW_PROMOTE},
      {[](auto& hero) { hero.level = 60; }, HEROVIEW_ITEM_LEVEL, HEROVIEW_ITEM_LEVEL_MAX},
      {[](auto& hero) { hero.level_max = 100; }, HEROVIEW_ITEM_LEVEL_MAX, HEROVIEW_ITEM_LEVEL},
      {[](auto& hero) { hero.status_hero = "INJURY"; }, HEROVIEW_PROMOTE, HEROVIEW_DUNGEON},
  };
  for (const Case& each : cases) {
    HeroModel& hero = Add("a");
    each.change(hero);
    // The pointer difference is the index of the row, printed when the check fails.
    EXPECT_FALSE(HeroPickRules{each.refuses}.IsSelectable(hero)) << &each - cases;
    EXPECT_TRUE(HeroPickRules{each.accepts}.IsSelectable(hero)) << &each - cases;
  }

  const HeroPickRules epic{.condition = {.kind = HeroCondition::Kind::Grade, .minimum = 3}};
  EXPECT_TRUE(epic.IsSelectable(Add("a", 1, "EPIC")));
  EXPECT_FALSE(epic.IsSelectable(Add("b", 1, "SPECIAL")));
  // Falling short of the grade makes a hero unselectable but does not send it to the end of the
  // list.
  EXPECT_FALSE(epic.GoesLast(Add("c", 1, "SPECIAL")));
}

}  // namespace
