/*
 * Opens the window of a resource pot in its three cases, free, held by another lord and held by
 * the player, and follows the player's pot on into the camp window. Pot builds the server's
 * record, and Open shows it over the gold mine that SetUp describes. The player's choices are read
 * from flags on the resource window after it has closed, which is why the tests keep the reference
 * that Open returns.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "NewWorld/MapResInfoWindow.h"
#include "NewWorld/NewWorldCampWindow.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Catalogue.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

class MapResInfoWindowTest : public NewWorldWindowStage {
 protected:
  void SetUp() override {
    NewWorldWindowStage::SetUp();
    buttons_ = AniFileData::AniLoad("Common/world_button");
    mine_.type_object = "RES_GOLD";
    mine_.x = 70;
    mine_.y = 72;
    mine_.building_level = 3;
  }
  // A null taker makes a free pot and leaves the taker's flag unset. What is left in the pot is
  // total less mined: 60000 - 1500 = 58500 with the default, and 0 when all 60000 are mined.
  static MsgWorldMapResourcePotInfo Pot(const MsgLord* taker, int mined = 1500) {
    MsgWorldMapResourcePotInfo pot;
    if (taker) {
      pot.taker = *taker;
      pot.is_set.taker = true;
    }
    pot.mine_speed = 360;
    pot.mined_amount = mined;
    pot.total_amount = 60000;
    pot.max_carry_amount = 5000;
    return pot;
  }

  MapResInfoWindow& Open(const MsgWorldMapResourcePotInfo& pot) {
    // A copy of its own: the owner's record may go while it is open.
    auto held = std::make_unique<MsgWorldMapResourcePotInfo>(pot);
    MapResInfoWindow& window = OpenAndKeep<MapResInfoWindow>(&scene(), art_.get(), buttons_.get(),
                                                             mine_, *held, *map_, kZ);
    // The record is destroyed before anything on the window is checked, so the window must live on
    // what it took while it was being opened.
    held.reset();
    player.WaitFor("Resource");
    return window;
  }

  // The window is given a bare pointer to these, so the fixture holds them for the length of the
  // test.
  engine::RefPtr<AniFileData> buttons_;
  MsgWorldMapObject mine_;
};

TEST_F(MapResInfoWindowTest, AFreeOrForeignPotIsAttackedAndTheOwnOneOffersItsCamp) {
  Open(Pot(nullptr, 60000));
  EXPECT_TRUE(player.Sees("Gold mine(70,72)"));
  EXPECT_TRUE(player.SeesExactly("0")) << "nothing is left of a mined-out pot";
  EXPECT_TRUE(player.Sees("Attack"));
  EXPECT_FALSE(player.Sees("Camp"));
  player.Screenshot("res-info-free");
  player.PressBack();
  player.WaitUntilGone("Resource");

  MsgLord cadoc;
  cadoc.id = "lord-cadoc";
  cadoc.name = "Cadoc";
  // Cadoc's id differs from the player's, which makes the pot a foreign one; the own case further
  // down passes the game's own lord instead.
  MapResInfoWindow& foreign = Open(Pot(&cadoc));
  EXPECT_TRUE(player.Sees("Cadoc holds Gold mine(70,72)."));
  EXPECT_TRUE(player.SeesExactly("58500"));
  // The taker at x 200 and the pot at x 500 of the screen, each named under its picture.
  EXPECT_NEAR(player.FindAll("Cadoc").back().bounds.Center().x, 200, 1);
  // The 3 is the mine's building_level from SetUp. The last match is taken for both captions,
  // since the same text may stand elsewhere on the screen, as the name does in the sentence above.
  EXPECT_NEAR(player.FindAll("3").back().bounds.Center().x, 500, 1);
  player.Screenshot("res-info-foreign");
  player.Tap("Attack");
  player.WaitUntilGone("Resource");
  EXPECT_TRUE(foreign.attack_chosen());

  const MsgLord& own = Game().lord();
  Open(Pot(&own));
  EXPECT_TRUE(player.Sees("Your party gathers at Gold mine(70,72)."));
  EXPECT_TRUE(player.Sees("360/m"));
  // The own pot shows what has been mined against the total, in two separate texts, where the
  // foreign one shows what is left.
  EXPECT_TRUE(player.SeesExactly("1500/"));
  EXPECT_TRUE(player.SeesExactly("60000"));
  EXPECT_TRUE(player.Sees("Carry limit:5000"));
  EXPECT_FALSE(player.Sees("Attack"));
  player.Screenshot("res-info-own");
  player.Tap("OK");
  player.WaitUntilGone("Resource");
}

TEST_F(MapResInfoWindowTest, TheCampIsLeftOnlyWhenTheEscapeIsConfirmed) {
  MsgWorldMapResourcePotInfo pot = Pot(&Game().lord());
  const std::vector<MsgHero>& heroes = server.account().heroes;
  ASSERT_GE(heroes.size(), 2u);
  pot.heroes = {heroes[0], heroes[1]};
  // One hero at half strength and one left as the account has it, so the camp draws two different
  // fillings.
  pot.heroes[0].unit_count = pot.heroes[0].unit_max / 2;
  MapResInfoWindow& window = Open(pot);
  player.Tap("Camp");
  player.WaitFor("Break Camp");
  EXPECT_TRUE(player.Sees(heroes[1].name));
  player.Screenshot("newworld-camp");
  // Closes the camp alone; the resource window beneath it stays open and has made no choice.
  player.Tap("Carry On");
  player.WaitUntilGone("Break Camp");
  EXPECT_TRUE(player.Sees("Resource")) << "back on the pot";

  player.Tap("Camp");
  player.Tap("Break Camp");
  player.WaitFor("Leave this site?");
  // Cancelling goes back one step, to the camp, from where the same question can be asked again.
  player.Tap("Cancel");
  player.WaitUntilGone("Leave this site?");
  EXPECT_TRUE(player.Sees("Break Camp"));
  player.Tap("Break Camp");
  player.Tap("OK");
  // The confirmation closes the whole stack down to the resource window, and the escape is then
  // noted on that window, not on the camp's.
  player.WaitUntilGone("Resource");
  EXPECT_TRUE(window.escape_chosen());
  EXPECT_FALSE(window.attack_chosen());
}

TEST_F(MapResInfoWindowTest, TheCampShowsAFullPartyAndNoMore) {
  MsgWorldMapResourcePotInfo pot = Pot(&Game().lord());
  // Seven heroes are two more than the camp has rows for. The numbered names tell which ones are
  // shown: 1 to 5 are, 6 is not.
  for (int i = 0; i < 7; ++i) {
    MsgHero& hero = pot.heroes.emplace_back(standins::MakeHero("KAEL", 10 + i));
    hero.name = "Camper " + std::to_string(i + 1);
  }
  // The camp is opened by itself here, without the resource window that leads to it in the other
  // test.
  OpenAndKeep<NewWorldCampWindow>(&scene(), pot, kZ);
  player.WaitFor("Break Camp");
  EXPECT_TRUE(player.Sees("Camper 5"));
  EXPECT_FALSE(player.Sees("Camper 6"));
  // The rows stand 40 from the screen's left, as the field's camp's do; a name keeps its size.
  const std::vector<support::Seen> rows = player.FindAll("Window_Common:11:2");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NEAR(rows.front().bounds.x, 40, 1);
  EXPECT_GE(player.Find("Camper 1")->bounds.height, 32);  // A whole line of size 23.
  EXPECT_TRUE(player.Sees("Carry limit:5000"));
  player.PressBack();
  player.WaitUntilGone("Break Camp");
}

}  // namespace
