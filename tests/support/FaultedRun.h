// Lets any journey be run with one of its requests broken, as the environment asks:
//   SARVOTH_FAULT="7 dropped" build/test/bin/journeys --gtest_filter=CityJourney.Upgrading*
// Of several faults ("7 dropped 8 empty"), each run of --gtest_repeat takes the next. Requests
// are counted as DevServer::requests() lists them: calls, the server list, archives and their
// sizes.
#pragma once

#include <gtest/gtest-spi.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace support {

class LogWatch;
class Phone;
class Player;

// The journey goes as far as it can, and its own expectations are void. What counts is that nothing
// crashes, that no error is logged, that there is a way back to the city afterwards (or to the
// game's exit, where the journey has the server turn this client away), and that the menu bar in
// the city shows what the server's account holds: at once, or after the next reply that
// carries the lord when the server acted on a request whose reply was lost. Until then the bar may
// also lag the server by income turns that came round while the game could not hear of them.
class FaultedRun {
 public:
  static constexpr char kVariable[] = "SARVOTH_FAULT";
  static constexpr std::array kFaults{"refused", "empty",   "garbage", "dropped", "http404",
                                      "http503", "timeout", "cut",     "lost",    "reset",
                                      "short",   "chunks",  "redirect"};
  // Each of these costs a replay the call's whole deadline, so the long run plays them only on the
  // first request that it breaks.
  static constexpr std::array kSlowFaults{"trickle"};
  // With the variable set to this, the journey runs unharmed and prints a line for each request.
  static constexpr char kList[] = "list";
  static constexpr char kRequestLine[] = "request: ";

  // Null in an ordinary run.
  static std::unique_ptr<FaultedRun> FromEnvironment(Phone& phone, Player& player);

  // A test on a blank stage tells by `on_stage` whether the stage is still shown: a stage has no
  // city to go back to, so there the demand ends once the popups are answered and it is back.
  // Where the game has left it, the way back begins with the game started again.
  void Finish(Phone& phone, Player& player, LogWatch& log,
              const std::function<bool()>& on_stage = {});

 private:
  int number_ = 0;             // Of the broken request, from 1.
  bool server_acted_ = false;  // Before its reply was cut or lost.
  testing::TestPartResultArray void_results_;
  std::optional<testing::ScopedFakeTestPartResultReporter> voiding_;
};

}  // namespace support
