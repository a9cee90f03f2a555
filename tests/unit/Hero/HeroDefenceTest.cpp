// The city's guards: choosing them and their places, and seeing them as a scout does.
#include <cstdint>

#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "Hero/HeroDefensePosView.h"
#include "Hero/HeroDefenseSelView.h"
#include "animation/SZ_Math.h"
#include "messages/HeroMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;

constexpr int kZ = 6;

class HeroDefenceTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    phone.SetScreenSize({720, 1280});
    Restart();
    SignIn();
  }
  // The middle of a place of the picker, whose frame is 900 high.
  static engine::Vec2 Place(int slot) {
    constexpr int kX[] = {226, 478, 100, 352, 604};
    constexpr int kY[] = {295, 295, 245, 245, 245};
    return engine::Vec2(kX[slot], (1280 - 900) / 2 + kY[slot]);
  }
  static engine::Vec2 StripCard(int index) {
    return engine::Vec2(30 + 125 * index + 62, (1280 - 900) / 2 + 476 + 60);
  }
};

TEST_F(HeroDefenceTest, AFullPartyGivesUpItsLowestPlaceAndOnlyASavedPartyIsKept) {
  std::vector<HeroSlot> slots = {{Game().heroes().front().id, 0}, {"gone", 1}, {"x", 9}};
  OpenAndKeep<HeroDefenseSelView>(&scene(), &slots, 3, 12, kZ);
  EXPECT_TRUE(player.Sees("Defence bonus +12%"));
  EXPECT_TRUE(player.Sees("1/3"));
  EXPECT_TRUE(
      player.SeesExactly(StringFormat("Hero Lv.%d needed", Game().setting().defend_hero_need_lv)));
  player.Screenshot("hero-defence");
  // The cursor stays where it was put.
  for (int card = 0; card < 3; ++card) {
    player.TapAt(Place(card + 2));
    player.TapAt(StripCard(card));
  }
  EXPECT_TRUE(player.Sees("3/3"));

  server.Break("hero.defend", Fault::Refuse("The walls are being rebuilt."));
  player.Tap("OK");
  player.WaitFor("The walls are being rebuilt.");
  player.WaitUntilGone("The walls are being rebuilt.");
  ASSERT_EQ(slots.size(), 3u);  // The old party.
  EXPECT_EQ(slots[0].slot, 0);

  player.Tap("OK");
  const auto& request = server.Last<MsgHeroDefendRequest>();
  EXPECT_TRUE(std::ranges::is_sorted(request.slot_ids));
  EXPECT_EQ(request.hero_ids.size(), 3u);
  player.WaitUntil("the picker to close", [&] { return open_windows() == 0; });
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots.front().slot, 2);  // The guard of the first place gave it up.
  EXPECT_EQ(slots.back().slot, 4);
}

TEST_F(HeroDefenceTest, AHeldCardIsDroppedOnAPlaceAndAHeldPlaceOpensItsHerosPage) {
  std::vector<HeroSlot> slots;
  OpenAndKeep<HeroDefenseSelView>(&scene(), &slots, 3, 12, kZ);
  // Picked up after it was held still, carried over the strip and dropped on the third place.
  player.TouchDown(StripCard(1));
  player.WaitFrames(10);
  player.TouchMove(Place(3) + engine::Vec2(0, 40));
  player.WaitFrames(2);
  player.TouchMove(Place(3));
  player.WaitFrames(2);
  player.TouchUp(Place(3));
  EXPECT_TRUE(player.Sees("1/3"));
  // A drop beside every place puts nobody anywhere.
  player.TouchDown(StripCard(0));
  player.WaitFrames(10);
  player.TouchMove(engine::Vec2(360, 1180));
  player.WaitFrames(2);
  player.TouchUp(engine::Vec2(360, 1180));
  EXPECT_TRUE(player.Sees("1/3"));

  // The cursor follows a finger that slides from place to place, and the next card goes there.
  player.TouchDown(Place(4));
  player.WaitFrames(2);
  player.TouchMove(Place(1));
  player.WaitFrames(2);
  player.TouchUp(Place(1));
  player.TapAt(StripCard(2));
  EXPECT_TRUE(player.Sees("2/3"));

  // The page opens while the finger is still down, and the hero stays in place.
  player.TouchDown(Place(3));
  player.WaitFor("Base Stats");
  player.TouchUp(Place(3));
  player.Wait(std::chrono::seconds(1));
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  player.Tap("OK");
  player.WaitUntil("the picker to close", [&] { return open_windows() == 0; });
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].slot, 1);
  EXPECT_EQ(slots[1].slot, 3);
  EXPECT_EQ(slots[1].hero_id, server.Last<MsgHeroDefendRequest>().hero_ids.back());
}

// Levels first; among heroes of level 10 or more the strongest, by their whole hit points.
TEST_F(HeroDefenceTest, GuardsAreListedByLevelThenStrengthAndNoneSavesEmptyLists) {
  struct Guard {
    const char* id;
    int level;
    int atk;
    std::int64_t hp;
  };
  std::vector<HeroModel> heroes;
  for (const Guard& guard : {Guard{"young", 9, 9000, 9}, Guard{"weak", 30, 100, 6'000'000'000},
                             Guard{"strong", 10, 800, 5'000'000'000}, Guard{"old", 60, 500, 1}}) {
    HeroModel& hero = heroes.emplace_back();
    hero.id = guard.id;
    hero.level = guard.level;
    hero.atk = guard.atk;
    hero.hp_64 = guard.hp;
  }
  std::vector<HeroModel*> list;
  for (HeroModel& hero : heroes) list.push_back(&hero);
  const auto order = [&] {
    std::vector<std::string> ids;
    for (const HeroModel* hero : list) ids.push_back(hero->id);
    return ids;
  };
  SortGuards(list, false);
  EXPECT_EQ(order(), (std::vector<std::string>{"strong", "old", "weak", "young"}));
  SortGuards(list, true);
  EXPECT_EQ(order(), (std::vector<std::string>{"weak", "strong", "old", "young"}));

  std::vector<HeroSlot> slots;
  OpenAndKeep<HeroDefenseSelView>(&scene(), &slots, 3, 12, kZ);
  // Under the card of a hero below the minimum, at 25 points as long as it fits its box.
  EXPECT_EQ(support::DrawnLabel("Too young")["font_size"], "25.0");
  player.Tap("OK");
  player.WaitUntil("the picker to close", [&] { return open_windows() == 0; });
  EXPECT_TRUE(server.Last<MsgHeroDefendRequest>().hero_ids.empty());
  EXPECT_TRUE(server.Last<MsgHeroDefendRequest>().slot_ids.empty());
}

TEST_F(HeroDefenceTest, AScoutSeesTheGuardsInTheirPlaces) {
  MsgLegionScoutResponse scout;
  auto hero = Game().heroes().begin();
  MsgHero stranger = *std::next(hero, 2);
  stranger.id = "not-ours";
  // A place outside the five, a hero who is not the lord's and one without a place are left out.
  scout.heroes = {*hero, *std::next(hero), *std::next(hero, 3), stranger, *std::next(hero, 4)};
  scout.slot_ids = {4, 2, -1, 0};
  OpenAndKeep<HeroDefensePosView>(&scene(), scout, kZ);
  EXPECT_TRUE(player.Sees(
      "Attack " + SZ_NumberChangeCommain64(std::int64_t{hero->atk} + std::next(hero)->atk)));
  player.Screenshot("hero-defence-scouted");
  player.TapAt(engine::Vec2(602, (1280 - 760) / 2 + 245));
  EXPECT_TRUE(player.Sees(hero->name));
  player.TapAt(engine::Vec2(602, (1280 - 760) / 2 + 245));
  player.WaitFor("Base Stats");
  player.PressBack();
  player.WaitUntilGone("Base Stats");
  player.Tap("OK");
  player.WaitUntil("the view to close", [&] { return open_windows() == 0; });
}

}  // namespace
