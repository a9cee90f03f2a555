// The knight hall as its lord plays it: the choice of a hero to train, a training that runs out
// and is collected, and the token trader's three pages.
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;

// These tests play the hall's training and token trader windows and compare the screen, the
// server's recorded requests and account, and the game's own model. The fixture opens the training
// window or plants a training already under way. A new screen size or an edited account is
// followed by Reenter, so that the city is entered afresh with it. Each test closes what it opened
// and ends by checking that no window is left.
class KnightHallJourney : public support::CityJourney {
 protected:
  // Returns without waiting for the window's contents, so the caller has to wait for the text it
  // expects: the invitation to choose a hero, or "Speed Up" when a training is running.
  void OpenTraining() {
    player.OpenBuilding("Knight Hall");
    player.Tap("Training");
  }

  // The hall as though it had started training the hero before the lord came back.
  void TrainInAdvance(std::string_view name, int seconds) {
    std::string hero_id;
    server.Edit([&](Account& account) {
      hero_id = account.HeroNamed(name).id;
      // The account's task and the hall's reply below describe the same training, so the hero and
      // the seconds have to agree in both.
      account.StartTask("TRAIN", hero_id, hero_id, seconds);
    });
    // The id is captured by value because this edit may be applied to a reply made after the
    // function has returned, when the local string is gone.
    server.EditReply<MsgBuildingKnighthallResponse>([hero_id, seconds](auto& reply) {
      reply.train.hero_id = hero_id;
      reply.train.need_time = seconds;
      reply.train.status_task = "INPROGRESS";
    });
    Reenter();
  }
};

TEST_F(KnightHallJourney, ATrainingRunsOutWhileTheWindowIsOpenAndIsCollected) {
  // Both heights go through the same steps, and the window is closed each time so that the next
  // round starts from the city. The rest of the test runs at the last height, 1440.
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    OpenTraining();
    player.WaitFor("Choose a hero to train");
    player.Screenshot(StringFormat("knight-hall-%d", height));
    player.Tap("Close");
  }
  OpenTraining();
  player.Tap("Choose a hero to train");
  player.WaitFor("POW");
  player.Tap("Close");
  player.WaitFor("Choose a hero to train");
  // Closing the picker without a choice must not start anything, so no training request may have
  // been sent.
  EXPECT_EQ(server.Count("hero.train"), 0);
  player.Tap("Close");

  TrainInAdvance("Aldric", 300);
  OpenTraining();
  player.WaitFor("Speed Up");
  player.Screenshot("knight-hall-training");
  // Five minutes are exactly the 300 seconds planted above. The window stays open meanwhile, so it
  // has to notice the end by itself.
  clock.Advance(5min);
  player.WaitFor("Training Done");
  player.Screenshot("knight-hall-trained");
  player.Tap("Training Done");
  // The growth fills the bar, tells what was gained, and leaves the player on the hero's page.
  player.WaitFor("Base Stats", 1200);
  player.Settle();
  player.Screenshot("knight-hall-growth-page");
  player.PressBack();
  player.WaitFor("Choose a hero to train");
  EXPECT_EQ(server.Count("task.train"), 1);
  // The training ran its full time, so it must be collected as an ordinary one and not as one
  // finished early.
  EXPECT_FALSE(server.Last<MsgTaskTrainRequest>().is_quick);
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

// The hall trains one hero on another whom it consumes: the picker's two steps, then the countdown.
TEST_F(KnightHallJourney, AHeroIsTrainedOnAnotherWhomTheHallConsumes) {
  Game().lord().food = 100'000;
  OpenTraining();
  player.Tap("Choose a hero to train");
  player.TapHeroCard("Yara");
  player.Tap("Select");
  player.WaitFor("Who Teaches?");
  // The picker works by name, so the id is read from the request that choosing Yara sent. It is
  // copied because later checks compare against it.
  const std::string yara = server.Last<MsgHeroTraininfoRequest>().hero_id;
  player.TapHeroCard("Zorin");
  player.Tap("Train");
  player.WaitFor("Speed Up");
  player.Settle();
  player.Screenshot("knight-hall-training-started");

  const auto& request = server.Last<MsgHeroTrainRequest>();
  EXPECT_EQ(request.hero_id, yara);
  ASSERT_EQ(request.ingredients.size(), 1u);
  // The consumed hero must be gone from the game's model while the trained one stays, which shows
  // that the two roles were not swapped.
  EXPECT_EQ(Game().GetHero(request.ingredients.front()), nullptr);
  EXPECT_NE(Game().GetHero(yara), nullptr);
  EXPECT_TRUE(player.Sees("Yara"));
  // The tolerance allows for time that passes during the waits: from 298 to 302 seconds is
  // accepted.
  EXPECT_NEAR(Game().GetTaskRemainTime("TRAIN", {yara}), 300, 2);

  player.Tap("Speed Up");
  player.WaitFor("to finish at once?");
  player.Tap("Cancel");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(KnightHallJourney, TheTokenTraderSellsBuysBackAndShowsHisTiers) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Knight Hall");
    player.Tap("Token Trader");
    player.WaitFor("Recruit");
    player.Screenshot(StringFormat("token-vender-%d", height));
    player.Tap("Close");
  }
  player.OpenBuilding("Knight Hall");
  player.Tap("Token Trader");
  // Taken before the draw, since the check below expects the server's account to hold exactly one
  // hero more than this.
  const int heroes = static_cast<int>(Game().heroes().size());
  player.Tap("Receive");
  EXPECT_EQ(server.Count("building.tokenexchange"), 1);
  LeaveTheDrawnHero();
  player.WaitFor("Recruit");
  EXPECT_EQ(server.account().heroes.size(), heroes + 1u);

  player.Tap("Exchange");
  // The same label does different work on each page: here it sends building.tokendump, while on
  // the first page it sent building.tokenexchange.
  player.Tap("Receive");
  EXPECT_EQ(server.Count("building.tokendump"), 1);
  player.WaitFor("Received!");
  player.Screenshot("token-vender-exchanged");
  player.WaitUntilGone("Received!");
  player.Wait(1s);

  player.Tap("Promote");
  player.WaitFor("The hero you promote is replaced");
  player.Screenshot("token-vender-upgrade");
  // The tap lands 70 above the middle of the name, as y grows downwards: a name centred at 800 is
  // tapped at 730.
  player.TapAt(player.Find("Ivor")->bounds.Center() - support::Player::Point(0, 70));
  player.WaitFor("Promotion Tiers");
  EXPECT_TRUE(player.SeesExactly("?"));
  EXPECT_TRUE(player.Sees("Petra"));
  player.Screenshot("token-vender-tiers");
  player.Tap("OK");
  player.WaitUntilGone("Promotion Tiers");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

// A hero of the top level goes to the trader, and the next tier's hero comes back in his place.
TEST_F(KnightHallJourney, TheTokenTraderPromotesAHeroOfTheTopLevel) {
  std::string petra;
  server.Edit([&](Account& account) {
    MsgHero& hero = account.HeroNamed("Petra");
    hero.level = 100;
    // The id is kept because the hero leaves the account during the test and could not be looked
    // up by name afterwards.
    petra = hero.id;
  });
  Reenter();
  player.OpenBuilding("Knight Hall");
  player.Tap("Token Trader");
  player.Tap("Promote");
  player.WaitFor("The hero you promote is replaced");
  const auto buttons = player.FindAll("Promote");
  ASSERT_EQ(buttons.size(), 2u);
  // Two places read "Promote", and the one wanted is lower on the screen, so the greatest y wins:
  // of centres at 200 and 900 the second is tapped. The assertion above also keeps max from being
  // given an empty range.
  const auto lowest =
      std::ranges::max(buttons, {}, [](const auto& seen) { return seen.bounds.Center().y; });
  player.TapAt(lowest.bounds.Center());
  player.PickHero("Petra");
  // The wait is on the server's count, so the request is known to have arrived before its hero id
  // is read.
  player.WaitUntil("the promotion", [&] { return server.Count("building.promotehero") == 1; });
  EXPECT_EQ(server.Last<MsgBuildingPromoteheroRequest>().hero_id, petra);
  LeaveTheDrawnHero();
  player.WaitFor("The hero you promote is replaced");
  player.Settle();
  player.Screenshot("token-vender-promoted");

  const auto& heroes = server.account().heroes;
  // The promoted hero has to vanish from the server's account and from the game's model alike; a
  // check of one alone would miss the two drifting apart.
  EXPECT_EQ(std::ranges::count(heroes, petra, &MsgHero::id), 0);
  EXPECT_EQ(Game().GetHero(petra), nullptr);
  EXPECT_NE(Game().GetHeroCard("IVOR"), nullptr);
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

}  // namespace
