// The road from the splash to the city, and out of the game again.
#include "Common/Models/GameController.h"
#include "support/Journey.h"

namespace {

using StartUpJourney = support::Journey;

TEST_F(StartUpJourney, EnterCityTwice) {
  EnterCity();
  EXPECT_TRUE(Game().HasLord());
  EnterCity();
}
TEST_F(StartUpJourney, Download) {
  Launch();
  SignIn();
}

}  // namespace
