#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/DungeonSkipWindow.h"
#include "support/Stage.h"

namespace {

TEST(SkipUnitsNeededTest, AShareOfTheOriginalMaximumRoundedUp) {
  EXPECT_EQ(SkipUnitsNeeded(1000, 15), 150);
  EXPECT_EQ(SkipUnitsNeeded(333, 10), 34);
  EXPECT_EQ(SkipUnitsNeeded(0, 50), 0);
}

class DungeonSkipWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    HeroModel* hero = Game().GetHero(Game().heroes().front().id);
    hero->original_unit_max = 1000;
    hero->unit_count = 150;
    MsgParty& party = Game().realm.parties.emplace_back();
    party.area_name = "CRYPT";
    party.hero_ids = {hero->id};
    dungeon_.dungeon_id = "CRYPT";
    dungeon_.skip_dest_floor = 7;
    dungeon_.skip_unit_factor = 15;
    dungeon_.skip_food_amount = 500;
  }
  DungeonSkipWindow& OpenSkip() {
    DungeonSkipWindow& window = OpenAndKeep<DungeonSkipWindow>(&scene(), dungeon_, 10);
    player.WaitFor("Go straight to floor 7?");
    return window;
  }
  HeroModel& Hero() { return *Game().GetHero(Game().heroes().front().id); }
  bool Closed() { return open_windows() == 0; }

  MsgDungeon dungeon_;
};

TEST_F(DungeonSkipWindowTest, ASkipThatCanBePaidIsConfirmed) {
  DungeonSkipWindow& window = OpenSkip();
  player.Screenshot("dungeon-skip");
  EXPECT_TRUE(player.Sees("150"));
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return Closed(); });
  EXPECT_TRUE(window.confirmed());
}

TEST_F(DungeonSkipWindowTest, TooFewTroopsAreToldBeforeTooLittleFood) {
  Hero().unit_count = 149;
  Game().lord().food = 499;
  DungeonSkipWindow& window = OpenSkip();
  player.Tap("OK");
  player.WaitFor("too few troops");
  EXPECT_FALSE(player.Sees("not enough food"));
  player.WaitUntilGone("too few troops");
  EXPECT_FALSE(Closed()) << "the question stays";
  Hero().unit_count = 150;
  player.Tap("Cancel");
  player.WaitUntil("the end", [&] { return Closed(); });
  EXPECT_FALSE(window.confirmed());
}

}  // namespace
