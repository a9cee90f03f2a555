/*
 * Runs Prepare between the base setup and a restart, so the city loads with its changes.
 */
#include "support/CityJourney.h"

#include "Common/Models/GameController.h"

namespace support {

void CityJourney::SetUp() {
  Journey::SetUp();
  Prepare();
  Reenter();
}

void CityJourney::Reenter() {
  phone.Quit();
  EnterCity();
  ASSERT_FALSE(Game().GetIsOpenWindow()) << "A window covers the city";
}

}  // namespace support
