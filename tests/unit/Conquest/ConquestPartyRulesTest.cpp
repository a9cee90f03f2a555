#include <gmock/gmock.h>

#include "Common/Models/HeroModel.h"
#include "Conquest/ConquestPartyRules.h"
#include "support/Stage.h"

namespace {

using ::testing::ElementsAre;

HeroModel Hero(const char* id, int atk, int64_t hp) {
  HeroModel hero;
  hero.id = id;
  hero.atk = atk;
  hero.hp_64 = hp;
  hero.unit_count = 10;
  return hero;
}

std::vector<std::string> Ids(const std::vector<HeroModel*>& heroes) {
  std::vector<std::string> ids;
  for (const HeroModel* hero : heroes) ids.push_back(hero->id);
  return ids;
}

// The rules ask the controller whether a hero is at work, so they run signed in.
class ConquestPartyRulesTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

TEST_F(ConquestPartyRulesTest, OnlyFreeHeroesWithTroopsMayGo) {
  struct Case {
    const char* what;
    void (*change)(HeroModel&);
    bool usable;
  };
  const Case cases[] = {
      {"free", [](HeroModel&) {}, true},
      {"injured", [](HeroModel& h) { h.status_hero = "INJURY"; }, true},
      {"in agony", [](HeroModel& h) { h.status_hero = "AGONY"; }, false},
      {"without troops", [](HeroModel& h) { h.unit_count = 0; }, false},
      {"in a conquest party", [](HeroModel& h) { h.is_ctf_party = true; }, false},
      {"marching on the map", [](HeroModel& h) { h.is_map_party = true; }, false},
      {"locked in another party", [](HeroModel& h) { h.is_locked = true; }, false},
  };
  for (const Case& c : cases) {
    HeroModel hero = Hero("h", 1, 1);
    c.change(hero);
    EXPECT_EQ(IsConquestUsable(hero), c.usable) << c.what;
  }
}

// Busy heroes stay behind the free ones whatever the key; the automatic line-up skips them and
// those who cannot go, and stops when the heroes run out.
TEST_F(ConquestPartyRulesTest, TheStripSortsFreeHeroesAndTheLineUpTakesTheFirstUsable) {
  HeroModel a = Hero("a", 300, 900), b = Hero("b", 500, 100), c = Hero("c", 900, 500),
            d = Hero("d", 100, 700);
  c.is_ctf_party = true;
  d.status_hero = "AGONY";
  std::vector<HeroModel*> heroes{&a, &b, &c, &d};
  SortConquestHeroes(heroes, false);
  EXPECT_THAT(Ids(heroes), ElementsAre("b", "a", "d", "c"));
  SortConquestHeroes(heroes, true);
  EXPECT_THAT(Ids(heroes), ElementsAre("a", "d", "b", "c"));

  const std::vector<HeroSlot> line_up = RecommendConquestParty(heroes);
  ASSERT_EQ(line_up.size(), 2u);
  EXPECT_EQ(line_up[0].hero_id, "a");
  EXPECT_EQ(line_up[0].slot, 0);
  EXPECT_EQ(line_up[1].hero_id, "b");
  EXPECT_EQ(line_up[1].slot, 1);
}

// A viewed party keeps its places; one named outside 0 to 4, or twice, is dropped.
TEST_F(ConquestPartyRulesTest, AViewedPartyKeepsItsPlaces) {
  std::vector<HeroModel> party{Hero("a", 1, 1), Hero("b", 1, 1), Hero("c", 1, 1), Hero("d", 1, 1)};
  const PartySlots slots = PlaceConquestParty(party, {3, 7, 0, 3});
  EXPECT_EQ(slots[3], &party[0]);
  EXPECT_EQ(slots[0], &party[2]);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_EQ(slots[2], nullptr);
  EXPECT_EQ(slots[4], nullptr);
  EXPECT_EQ(PlaceConquestParty(party, {-1})[0], nullptr);
}

}  // namespace
