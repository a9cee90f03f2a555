// What every test of the running game has: a phone, a player, the clock, the server, the Java side
// and a watch on the log. Tests derive from Stage or Journey.
#pragma once

#include <gmock/gmock.h>

#include <chrono>

#include "support/FaultedRun.h"
#include "support/GameClock.h"
#include "support/JavaProbe.h"
#include "support/LogWatch.h"
#include "support/Phone.h"
#include "support/Player.h"

using namespace std::chrono_literals;

namespace support {

class GameTest : public testing::Test {
 protected:
  explicit GameTest(standins::ServerOptions server_options = {})
      : phone(std::move(server_options)) {}

  // The game goes first, while what a test lent to it still exists.
  void TearDown() override { phone.Quit(); }

  LogWatch log;
  Phone phone;
  Player player{phone};
  GameClock clock{phone, player};
  standins::DevServer& server = phone.server();
  JavaProbe java;
  // Null unless the environment asks for a request to be broken.
  std::unique_ptr<FaultedRun> faulted_run_ = FaultedRun::FromEnvironment(phone, player);
};

}  // namespace support
