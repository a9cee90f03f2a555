// Lining up a party against an enemy: the rules, and the picker that applies them.
#include <gmock/gmock.h>

#include "Battle/TargetApi.h"
#include "Common/Models/GameController.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroPartyRules.h"
#include "Hero/PartyFace.h"
#include "Hero/PartyStrip.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using standins::Account;

constexpr int kZ = 6;

HeroModel Hero(std::string_view card_id, std::string id, int atk = 100) {
  HeroModel hero(standins::MakeHero(card_id, 10));
  hero.id = std::move(id);
  hero.atk = atk;
  return hero;
}

// Five melee enemies, one in each place.
TargetApi FiveSwordsmen() {
  MsgLegionScoutResponse scout;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    scout.heroes.push_back(standins::MakeHero("KAEL", 10));
    scout.slot_ids.push_back(slot);
  }
  return TargetApi(scout);
}

constexpr Point kPlaces[kPartySlots] = {{226, 490}, {478, 490}, {100, 540}, {352, 540}, {604, 540}};

// A picker that writes nothing under the cards and only notes the cards it is given.
struct BarePicker : PartyStrip::Owner {
  void WriteUnderCard(engine::Sprite&, Point, const HeroModel&) const override {}
  bool MayCarry(const HeroModel&) const override { return true; }
  void MoveCursor(int) override {}
  void SelectCard(int card, bool) override { chosen.push_back(card); }
  void RemoveFromSlot(int) override {}
  void OpenPlaced(HeroModel&) override {}
  std::vector<int> chosen;
};

class HeroPartyTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

TEST_F(HeroPartyTest, ARecommendationCountersFirstThenMatchesThenFills) {
  std::vector<HeroModel> heroes = {Hero("KAEL", "sword-1"), Hero("LIORA", "mage-1"),
                                   Hero("QUILL", "bow-1"),  Hero("KAEL", "sword-2"),
                                   Hero("LIORA", "mage-2"), Hero("QUILL", "bow-2")};
  heroes[5].unit_count = 0;  // Cannot fight.
  std::vector<HeroModel*> candidates;
  for (HeroModel& hero : heroes) candidates.push_back(&hero);

  const std::vector<HeroSlot> party = RecommendParty(candidates, FiveSwordsmen(), false);
  std::vector<std::pair<std::string, int>> places;
  for (const HeroSlot& place : party) places.emplace_back(place.hero_id, place.slot);
  EXPECT_THAT(places, testing::ElementsAre(std::pair{"mage-1", 0}, std::pair{"mage-2", 1},
                                           std::pair{"sword-1", 2}, std::pair{"sword-2", 3},
                                           std::pair{"bow-1", 4}));
}

// Whether a placed hero beats the enemy in its place is marked under its card, in the middle:
// 65 across and 160 down on the card, which stands at 0.71875.
TEST_F(HeroPartyTest, TheAdvantageMarkStandsUnderTheMiddleOfItsCard) {
  OpenAndKeep<HeroBattleSelView>(&scene(), HERO_BATTLE_VIEW_ALL, true, FiveSwordsmen(),
                                 BATTLE_VIEW_PVP, kZ);
  player.WaitFor("Auto");
  const std::vector<support::Seen> seen = support::Look();
  std::vector<engine::Rect> faces;
  for (const support::Seen& each : seen) {
    if (each.source.starts_with("Card_Common:2:")) faces.push_back(each.bounds);
  }
  int marks = 0;
  for (const support::Seen& mark : seen) {
    if (mark.source != "Card_Common:28:0" && mark.source != "Card_Common:28:1") continue;
    ++marks;
    const engine::Vec2 middle = mark.bounds.Center();
    const bool under_a_card = std::ranges::any_of(faces, [&](const engine::Rect& face) {
      return std::abs(face.x + 65 * kPartyFaceScale - middle.x) < 1.5f &&
             std::abs(face.y + 160 * kPartyFaceScale - middle.y) < 1.5f;
    });
    EXPECT_TRUE(under_a_card) << middle.x << "," << middle.y;
    // The marks under the back row stand on the line of the side's heading, well apart from it.
    const engine::Rect allies = player.Find("Allies")->bounds;
    const bool level =
        mark.bounds.y < allies.y + allies.height && allies.y < mark.bounds.y + mark.bounds.height;
    const float apart = std::max(allies.x - (mark.bounds.x + mark.bounds.width),
                                 mark.bounds.x - (allies.x + allies.width));
    if (level) EXPECT_GE(apart, 30) << "the mark at " << middle.x << " against \"Allies\"";
  }
  EXPECT_GT(marks, 0);
}

TEST_F(HeroPartyTest, CandidatesAreSortedByTheirWholeHitPoints) {
  std::vector<HeroModel> heroes = {Hero("KAEL", "small"), Hero("KAEL", "huge"),
                                   Hero("KAEL", "busy")};
  heroes[0].hp_64 = 5'000'000'000;    // Low word 705 032 704.
  heroes[1].hp_64 = 0x1'0000'0001LL;  // Low word 1.
  heroes[2].hp_64 = 9'000'000'000;
  heroes[2].is_locked = true;
  std::vector<HeroModel*> candidates{&heroes[2], &heroes[1], &heroes[0]};
  SortCandidates(candidates, true, false);
  EXPECT_EQ(candidates[0]->id, "small");
  EXPECT_EQ(candidates[1]->id, "huge");
  EXPECT_EQ(candidates[2]->id, "busy");  // Locked heroes come last, whatever their strength.
  PartySlots slots{&heroes[0], &heroes[1]};
  EXPECT_EQ(TotalsOf(slots).hp, 5'000'000'000 + 0x1'0000'0001LL);
}

TEST_F(HeroPartyTest, TheCursorMovesOnToTheNextEmptyPlace) {
  HeroModel hero = Hero("KAEL", "a");
  PartySlots slots{};
  slots[0] = slots[1] = &hero;
  EXPECT_EQ(NextCursor(slots, 1, 5), 2);
  slots[2] = slots[3] = slots[4] = &hero;
  slots[1] = nullptr;
  EXPECT_EQ(NextCursor(slots, 4, 5), 1);  // Round from the start.
  EXPECT_EQ(NextCursor(slots, 2, 3), 1);  // Past the last of three places: back to the first.
  EXPECT_TRUE(AsksForFullTroops(BATTLE_VIEW_PVP, slots) == false);
  hero.unit_count = hero.unit_max - 1;
  EXPECT_TRUE(AsksForFullTroops(BATTLE_VIEW_PVP, slots));
  EXPECT_FALSE(AsksForFullTroops(BATTLE_VIEW_ARENA, slots));
}

TEST_F(HeroPartyTest, ATapTakesAHeroOutAndPutsItBackAndShortTroopsAreAskedAbout) {
  phone.SetScreenSize({720, 1440});
  Restart();
  SignIn();
  MsgLegionScoutResponse scout;
  scout.heroes = {standins::MakeHero("KAEL", 10)};
  HeroBattleSelView& picker = OpenAndKeep<HeroBattleSelView>(&scene(), HERO_BATTLE_VIEW_ALL, false,
                                                             TargetApi(scout), BATTLE_VIEW_PVP, kZ);
  player.WaitFor("Auto");
  EXPECT_TRUE(player.Sees("Attack ?") && player.Sees("Hit points ?"));
  player.Screenshot("battle-party-1440");
  const auto placed = [&] {
    int count = 0;
    for (int slot = 0; slot < kPartySlots; ++slot) count += picker.GetSelectedHero(slot) != nullptr;
    return count;
  };
  EXPECT_EQ(placed(), 5);
  const engine::Vec2 first_card(92, (1440 - 1060) / 2 + 716 + 60);
  player.TapAt(first_card);
  EXPECT_EQ(placed(), 4);
  player.TapAt(first_card);
  EXPECT_EQ(placed(), 5);
  // An enemy's page opens at the touch, with what the enemy hides hidden.
  const engine::Vec2 enemy(178 + 60, (1440 - 1060) / 2 + 250 + 60);
  player.TouchDown(enemy);
  player.WaitFor("Base Stats");
  player.TouchUp(enemy);
  player.Wait(std::chrono::seconds(1));
  player.Screenshot("battle-party-enemy-page");
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  EXPECT_EQ(placed(), 5);
  // A held place opens its hero's page before the finger lifts, and the hero stays.
  const engine::Vec2 first_place(234, (1440 - 1060) / 2 + 498);
  player.TouchDown(first_place);
  player.WaitFor("Base Stats");
  player.TouchUp(first_place);
  player.Wait(std::chrono::seconds(1));
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  EXPECT_EQ(placed(), 5);

  for (int slot = 0; slot < kPartySlots; ++slot) {
    HeroModel* hero = picker.GetSelectedHero(slot);
    hero->unit_count = slot == 0 ? hero->unit_max - 1 : hero->unit_max;
  }
  player.Tap("Attack");
  EXPECT_TRUE(player.Sees("Some heroes are short of troops."));
  player.Tap("Cancel");
  EXPECT_FALSE(picker.TouchedSelBtn());
  player.Tap("Attack");
  player.Tap("OK");
  EXPECT_TRUE(picker.TouchedSelBtn());
  EXPECT_EQ(picker.GetSelectedHero(7), nullptr);
}

// Against the world boss only the enemy of the first place stands, drawn in the middle of the back
// row, and that is where its page is opened.
TEST_F(HeroPartyTest, TheWorldBossStandsAloneAndItsPageOpensFromItsPlace) {
  phone.SetScreenSize({720, 1080});
  Restart();
  SignIn();
  MsgLegionScoutResponse scout;
  scout.heroes = {standins::MakeHero("KAEL", 30), standins::MakeHero("LIORA", 30)};
  scout.slot_ids = {0, 1};
  OpenAndKeep<HeroBattleSelView>(&scene(), HERO_BATTLE_VIEW_ALL, true, TargetApi(scout),
                                 BATTLE_VIEW_WORLD_BOSS, kZ);
  player.WaitFor("Auto");
  player.Screenshot("battle-party-world-boss");
  const int top = (1080 - 1060) / 2;
  player.TapAt(engine::Vec2(430 + 60, top + 250 + 60));  // Where the second enemy would stand.
  player.Settle();
  EXPECT_FALSE(player.Sees("Base Stats"));
  const engine::Vec2 boss(304 + 60, top + 200 + 60);
  player.TouchDown(boss);
  player.WaitFor("Base Stats");
  player.TouchUp(boss);
  player.Wait(std::chrono::seconds(1));
  player.PressBack();
  player.WaitUntilGone("Base Stats");
}

// A long strip comes a screenful a frame as it scrolls; the defence's strip comes whole.
TEST_F(HeroPartyTest, TheStripIsBuiltAsItScrollsIntoView) {
  std::vector<HeroModel> heroes;
  for (int index = 0; index < 30; ++index) heroes.push_back(Hero("KAEL", std::to_string(index)));
  std::vector<HeroModel*> candidates;
  for (HeroModel& hero : heroes) candidates.push_back(&hero);
  const PartySlots slots{};
  BarePicker picker;
  const auto strip = [&](bool whole) {
    return std::make_unique<PartyStrip>(
        &scene(), Rect{0, 0, 720, 1060},
        PartyStrip::Layout{.band_top = 716, .places = kPlaces, .builds_all_at_once = whole},
        candidates, slots, picker);
  };
  auto lazy = strip(false);
  lazy->Build();
  EXPECT_EQ(lazy->built(), 6);
  EXPECT_EQ(lazy->Update(), 0);  // The first card is in focus.
  EXPECT_EQ(lazy->built(), 12);  // And a screenful ahead.
  lazy->Update();
  EXPECT_EQ(lazy->built(), 12);
  player.Drag({600, 800}, {100, 800});
  player.Settle();
  lazy->Update();
  EXPECT_GT(lazy->built(), 12);
  EXPECT_LT(lazy->built(), 30);

  auto whole = strip(true);
  whole->Build();
  EXPECT_EQ(whole->built(), 30);
}

// A strip card stands with its middle 82 into its 125-point cell; its touch box starts 40 into
// the cell and 21 below the band's top.
TEST_F(HeroPartyTest, AStripCardStandsAndIsTouchedWhereItsCellSays) {
  std::vector<HeroModel> heroes;
  for (int index = 0; index < 4; ++index) heroes.push_back(Hero("KAEL", std::to_string(index)));
  std::vector<HeroModel*> candidates;
  for (HeroModel& hero : heroes) candidates.push_back(&hero);
  const PartySlots slots{};
  BarePicker picker;
  PartyStrip strip(
      &scene(), Rect{0, 0, 720, 1060},
      PartyStrip::Layout{.band_top = 716, .places = kPlaces, .builds_all_at_once = true},
      candidates, slots, picker);
  strip.Build();
  strip.Update();
  std::vector<float> middles;
  for (const support::Seen& seen : support::Look()) {
    if (seen.source.starts_with("Card_Common:24:")) middles.push_back(seen.bounds.Center().x);
  }
  std::ranges::sort(middles);
  ASSERT_EQ(middles.size(), 4u);
  for (int index = 1; index < 4; ++index) EXPECT_NEAR(middles[index], 30 + 82 + 125 * index, 1);

  // Past the first cell's card but inside its box, and above the card's top.
  const auto tap = [&](engine::Vec2 at) {
    player.TouchDown(at);
    strip.PollTouch();
    player.TouchUp(at);
    strip.PollTouch();
  };
  tap({30 + 40 + 120, 716 + 25});
  tap({30 + 40 + 125 + 5, 716 + 140});
  EXPECT_THAT(picker.chosen, testing::ElementsAre(0, 1));
}

}  // namespace
