#include "support/FaultedRun.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/backend/ImageCodec.h"
#include "support/JavaProbe.h"
#include "support/LogWatch.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/WayBack.h"

namespace support {
namespace {

using standins::Fault;

// More than a failed call leaves on top of each other.
constexpr int kPopupsOnAStage = 5;

Fault FaultNamed(const std::string& name) {
  if (name == "refused") return Fault::Refuse();
  if (name == "empty") return Fault::Empty();
  if (name == "garbage") return Fault::Garbage();
  if (name == "dropped") return Fault::Drop();
  if (name == "http404") return Fault::Fail(404);
  if (name == "http503") return Fault::Fail(503);
  if (name == "timeout") return Fault::TimeOut();
  if (name == "cut") return Fault::Cut();
  if (name == "lost") return Fault::Lose();
  if (name == "reset") return Fault::Reset();
  if (name == "short") return Fault::ShortLength();
  if (name == "chunks") return Fault::BrokenChunks();
  if (name == "redirect") return Fault::Redirect();
  if (name == "trickle") return Fault::Trickle();
  throw std::invalid_argument("There is no fault called " + name);
}

}  // namespace

std::unique_ptr<FaultedRun> FaultedRun::FromEnvironment(Phone& phone, Player& player) {
  const char* wish = std::getenv(kVariable);
  if (!wish) return nullptr;
  engine::RememberDecodedImages();    // The replays of a process start the game on the same pack.
  player.SetTakesScreenshots(false);  // They would replace those of the sound run.
  auto run = std::make_unique<FaultedRun>();
  if (std::string_view(wish) == kList) return run;

  std::string fault;
  static std::istringstream faults(wish);
  if (!(faults >> run->number_ >> fault)) throw std::invalid_argument("No fault is left to try");
  fmt::print("Request {}: {}\n", run->number_, fault);
  std::fflush(stdout);
  phone.server().BreakRequest(run->number_, FaultNamed(fault));
  // The handler ran, and the game cannot have heard what it did.
  run->server_acted_ = fault == "cut" || fault == "lost" || fault == "short" || fault == "chunks" ||
                       fault == "trickle";
  run->voiding_.emplace(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS,
                        &run->void_results_);
  return run;
}

void FaultedRun::Finish(Phone& phone, Player& player, LogWatch& log,
                        const std::function<bool()>& on_stage) {
  const std::vector<std::string> requests = phone.server().requests();
  if (!voiding_) {
    for (const std::string& method : requests) fmt::print("{}{}\n", kRequestLine, method);
    return;
  }
  voiding_.reset();
  ASSERT_GE(std::ssize(requests), number_) << "The journey never made that request.";
  log.ForgiveMissingErrors();
  for (const std::string& line : log.UnexpectedErrors()) {
    ADD_FAILURE() << "The game logged an error: " << line;
  }
  // The way back meets a server and a Java side that behave as usual.
  phone.server().Mend();
  JavaProbe().ClearOutcomes();
  player.SetTakesScreenshots(true);
  if (TurnsThisClientAway(phone)) return FindTheWayOut(phone, player);
  if (on_stage && phone.IsRunning()) {
    for (int popup = 0; popup < kPopupsOnAStage && on_stage(); ++popup) {
      player.Settle();
      if (!player.SeesExactly("OK") && !player.SeesExactly("Close")) break;
      player.Tap(player.SeesExactly("OK") ? "OK" : "Close");
    }
    if (on_stage()) return;
    // Off the stage is the title, which a game launched onto a stage never walked up to: the way
    // back begins as a player's would, with the game started again.
    phone.Quit();
  }
  FindTheWayBack(phone, player);
  // What the server did with a reply that was lost, the game learns from the next that carries the
  // lord: the city's greeting, once it is entered again.
  if (server_acted_ && player.SeesExactly("World")) {
    player.Tap("World");
    FindTheWayBack(phone, player);
  }
  ExpectTheBarToAgreeWithTheServer(phone);
}

}  // namespace support
