// The rules of the arena match: the recommendation of a pick, the cursor of a turn, the order of
// a roster and the steps of a replay.
#include <gmock/gmock.h>

#include "Common/Models/GameController.h"
#include "arena/ChampsHeroGrid.h"
#include "arena/ChampsPickRules.h"
#include "arena/ChampsReplayRules.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Kael's troops are melee, Liora's mages and Quill's archers.
HeroModel Hero(std::string_view card_id, std::string id) {
  HeroModel hero(standins::MakeHero(card_id, 10));
  hero.id = std::move(id);
  return hero;
}

std::vector<std::pair<std::string, int>> Places(const std::vector<HeroSlot>& picks) {
  std::vector<std::pair<std::string, int>> places;
  for (const HeroSlot& pick : picks) places.emplace_back(pick.hero_id, pick.slot);
  return places;
}

class ChampsRulesTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

// Against a melee enemy a mage, against an archer another archer when no melee hero is free, and
// anyone where the enemy has nobody yet; the unfit and the placed are passed over.
TEST_F(ChampsRulesTest, ARecommendationFillsOnlyTheEmptyPlacesOfTheTurn) {
  std::vector<HeroModel> heroes = {Hero("QUILL", "bow-1"),    Hero("LIORA", "mage-locked"),
                                   Hero("LIORA", "mage-1"),   Hero("QUILL", "bow-2"),
                                   Hero("KAEL", "sword-1"),   Hero("KAEL", "sword-agony"),
                                   Hero("KAEL", "sword-bare")};
  heroes[1].is_locked = true;
  heroes[5].status_hero = "AGONY";
  heroes[6].unit_count = 0;
  std::vector<HeroModel*> roster;
  for (HeroModel& hero : heroes) roster.push_back(&hero);
  PartySlots mine{};
  mine[1] = &heroes[4];  // Placed in an earlier turn, so no longer free.
  EnemyKinds enemies{"MELEE", "", "RANGE", "", "MAGE"};

  const std::vector<HeroSlot> picks =
      RecommendPicks(roster, mine, std::vector{0, 2, 3, 4}, enemies);
  EXPECT_THAT(Places(picks), ElementsAre(Pair("mage-1", 0), Pair("bow-1", 4), Pair("bow-2", 2)));
  EXPECT_EQ(picks.size(), 3u);  // Nobody fit is left for the fourth place.

  mine[0] = &heroes[2];  // A place the player filled himself is kept.
  EXPECT_THAT(Places(RecommendPicks(roster, mine, std::vector{0, 3}, enemies)),
              ElementsAre(Pair("bow-1", 3)));
}

TEST_F(ChampsRulesTest, TheCursorKeepsToThePlacesOfTheTurn) {
  HeroModel hero = Hero("KAEL", "a");
  PartySlots mine{};
  const std::vector<int> turn{1, 2};
  EXPECT_EQ(PickCursor(turn, mine, 0, false, 0), 1);  // The first empty one.
  mine[1] = &hero;
  EXPECT_EQ(PickCursor(turn, mine, 2, false, 1), 2);
  EXPECT_EQ(PickCursor(turn, mine, 4, true, 2), 2);  // A place of another turn is ignored.
  EXPECT_EQ(PickCursor(turn, mine, 1, true, 2), 1);
  mine[2] = &hero;
  EXPECT_EQ(PickCursor(turn, mine, 2, false, 1), 2);  // All full: the given place of the turn.
  EXPECT_EQ(PickCursor(turn, mine, 3, false, 1), 1);  // Or the turn's first.
}

TEST_F(ChampsRulesTest, ARosterSortsHighestFirstAndKeepsTheOrderOfEquals) {
  std::vector<HeroModel> heroes = {Hero("QUILL", "rare-1"), Hero("ALDRIC", "legend"),
                                   Hero("QUILL", "rare-2")};
  heroes[0].atk = 10;
  heroes[1].atk = 5;
  heroes[2].atk = 20;
  heroes[1].hp_64 = 1;
  heroes[0].hp_64 = heroes[2].hp_64 = 5'000'000'000;
  const auto ids = [&] {
    std::vector<std::string> order;
    for (const HeroModel& hero : heroes) order.push_back(hero.id);
    return order;
  };
  SortChampsHeroes(heroes, ChampsSort::Grade);
  EXPECT_THAT(ids(), ElementsAre("legend", "rare-1", "rare-2"));
  SortChampsHeroes(heroes, ChampsSort::Attack);
  EXPECT_THAT(ids(), ElementsAre("rare-2", "rare-1", "legend"));
  SortChampsHeroes(heroes, ChampsSort::Hp);
  EXPECT_THAT(ids(), ElementsAre("rare-2", "rare-1", "legend"));
}

TEST(ChampsReplayRules, TheStepsWalkOneThenTwoAtATimeAndBackAgain) {
  ReplaySteps steps;
  std::vector<std::pair<int, int>> walk;
  for (int i = 0; i < 7; ++i) {
    steps.StepForward();
    walk.emplace_back(steps.attacker, steps.defender);
  }
  EXPECT_THAT(walk, ElementsAre(Pair(0, -1), Pair(0, 1), Pair(2, 1), Pair(2, 3), Pair(4, 3),
                                Pair(4, 4), Pair(4, 4)));
  EXPECT_TRUE(steps.AtEnd());
  walk.clear();
  for (int i = 0; i < 7; ++i) {
    steps.StepBackward();
    walk.emplace_back(steps.attacker, steps.defender);
  }
  EXPECT_THAT(walk, ElementsAre(Pair(4, 3), Pair(2, 3), Pair(2, 1), Pair(0, 1), Pair(0, -1),
                                Pair(-1, -1), Pair(-1, -1)));
  EXPECT_TRUE(steps.AtStart());
}

}  // namespace
