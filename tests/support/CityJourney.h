// A journey that starts on the whole-city view, signed in, with nothing popped up.
// To change the account or a reply beforehand, override Prepare.
#pragma once

#include <string_view>

#include "support/Journey.h"

namespace support {

class CityJourney : public Journey {
 protected:
  using Journey::Journey;

  void SetUp() override;
  virtual void Prepare() {}

  // Starts the game over, as after a change to the account or to the screen's size.
  void Reenter();
};

}  // namespace support
