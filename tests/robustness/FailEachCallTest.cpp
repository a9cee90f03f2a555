// Replays every journey with each of its requests broken in each way; support/FaultedRun.h has the
// demands. A new journey joins by itself. The replays of one request share a process. The short run
// breaks one request of each journey, in one way, as a seed picks them:
//   SARVOTH_FAULT_SEED=7 ./test FailEachCall
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <sstream>
#include <vector>

#include "robustness/LongRun.h"
#include "support/FaultedRun.h"
#include "support/Paths.h"

namespace {

using support::FaultedRun;

// The start-up road is broken in the journeys that walk nothing else; the others begin with the
// city's greeting.
constexpr char kAfterStartUp[] = "auth.alert";

// One journey and how its replays are narrowed. The rows of kRoads fill the fields by position, so
// a row that skips one still has to write an empty string in its place.
struct Road {
  // The full test name, suite and test joined by a dot. It is the key into kRoads, the filter of
  // the replay and the source of the seed.
  std::string journey;
  // The requests before the first of this one are left alone. Where there is none, or it is
  // empty, every request is broken.
  std::string from = kAfterStartUp;
  // Looked for from `from` onwards, and its first call there is the one broken. The long run
  // ignores it.
  std::string in_short_run = {};  // The request that the short run breaks; empty for any.
  // Why the journey truly makes no request, where it makes none.
  std::string makes_no_request = {};
};

// These reasons become the message of the skipped test.
constexpr char kDriverOnly[] = "It tries the journey driver on a stage that never signs in.";
constexpr char kTitleOnly[] = "It goes no further than the title, which asks nothing before a tap.";
constexpr char kNoStart[] = "The game it launches ends before it asks anything.";

// Only the journeys whose road needs saying: every other one is replayed as it is.
const Road kRoads[] = {
    {"StartUpJourney.TheRoadLeadsFromLaunchToTheCity", ""},
    {"ErrandJourney.ANewPlayerDownloadsAndReachesTheCity", "", "auth.login2"},
    {"StartUpJourney.TheSurveyIsSentOnceBothQuestionsAreAnswered", "package.index2"},
    {"CityJourney.UpgradingABuildingRaisesItsLevel", kAfterStartUp, "task.develop"},
    {"ErrandJourney.AQuestIsClaimed", kAfterStartUp, "quest.complete"},
    {"HeroJourney.AHerosPageIsActedOnFromTheRoster", "hero.index", "hero.protect"},
    {"ShopJourney.RunesAreBoughtInTheStoreAndCreditedByTheDelivery", "item.shop", "item.delivery"},
    {"ShopJourney.ACubeWhoseDiscountEndedIsOpenedAtTheUsualPrice", "item.chaoscubeinfo"},
    {"PrisonJourney.ARepeatedPersuasionEndsInAnEscapeAndATermIsExtended", "prison.list",
     "prison.persuade2"},
    {"CityJourney.ADraftRaisesTroopsIntoTheReserve", "hero.recruitinfo", "hero.recruit"},
    {"LaboratoryJourney.AResearchIsStartedWithAHeroAndCollectedAtItsNextLevel", "research.index",
     "research.exec"},
    {"CityJourney.ASearchForManyHeroesBringsThemBack", kAfterStartUp, "hero.search"},
    {"CityJourney.AMissionIsRunToItsEndAndTheBoardComesBack", kAfterStartUp, "mission.start"},
    {"CityJourney.TheLordTakesANewNameForAHeraldsScroll", kAfterStartUp, "auth.changename"},
    {"LaboratoryJourney.ABatchOfElixirsIsCountedExtractedAndCollected", "building.elixir",
     "building.elixirmake"},
    {"CityJourney.AnInvestmentRaisesAVisitorsRankAndATicketDrawsAHero", kAfterStartUp,
     "legion.invest"},
    {"ShopJourney.ASlotMachineStopsOnItsPrizeAndOnlyThenPaysIt", "building.roulettelist"},
    {"TradingShopJourney.ATradeADismantlingAndATaxChangeWithItsCoolDown", "building.tradeshop",
     "building.taxchange"},
    {"CityJourney.TheDefenceBuysABoosterAndShowsItsGuards", kAfterStartUp, "item.buytactic"},
    {"StartUpJourney.ALostContextRedrawsTheSamePicture", kAfterStartUp, "", kTitleOnly},
    {"StartUpJourney.ASecondGameOnAProfileSaysItIsInUseAndStops", kAfterStartUp, "", kTitleOnly},
    {"StartUpJourney.AProfileThatCannotBeWrittenIsSaidSoAndTheGameStops", kAfterStartUp, "",
     kNoStart},
    {"StartUpJourney.BackAndOkShowTheClosingSplashAndEndTheGame", kAfterStartUp, "", kTitleOnly},
    {"StartUpJourney.TheSplashIsInTheFirstFrameAndTheTitleFollowsItsSecond", kAfterStartUp, "",
     kTitleOnly},
    {"DriverJourney.ATapByCaptionReachesTheButtonOnAnyScreen", kAfterStartUp, "", kDriverOnly},
    {"DriverJourney.AMissingFrameFailsTheTest", kAfterStartUp, "", kDriverOnly},
    {"KnightHallJourney.TheTokenTraderSellsBuysBackAndShowsHisTiers", "building.knighthall",
     "building.tokendump"},
    {"KnightHallJourney.TheTokenTraderPromotesAHeroOfTheTopLevel", "building.knighthall",
     "building.promotehero"},
    {"KnightHallJourney.AHeroIsTrainedOnAnotherWhomTheHallConsumes", "building.knighthall",
     "hero.train"},
    {"StorageJourney.APairOfPiecesIsSoldAfterTwoQuestionsInOneRequest", "item.inventory",
     "hero.sellequip"},
    {"StorageJourney.ThePieceIsReinforcedToItsHighestLevelAndThenRefined", "hero.equiplist",
     "hero.enchantequip"},
};

// Play multiplies this by the number of repetitions, as they share one process: three faults get
// 840 seconds together.
constexpr int kSecondsPerReplay = 280;

std::string JourneysProgram() { return support::BuildDirectory() + "/bin/journeys"; }

struct Outcome {
  bool passed;
  std::string output;  // Opens with the command.
};

// Runs the command through the shell and reads its output to the end before pclose collects the
// exit status. Only status 0 passes, so a failed test, a crash and a timeout all count as
// failures.
Outcome Run(const std::string& command) {
  FILE* child = popen(command.c_str(), "r");
  if (!child) return {false, "Cannot start " + command};
  std::string output = command + "\n";
  // An int, since a char could not tell the byte 0xFF from EOF.
  for (int byte; (byte = std::fgetc(child)) != EOF;) output += static_cast<char>(byte);
  return {pclose(child) == 0, std::move(output)};
}

// Every journey, as its program lists them.
std::vector<Road> AllRoads() {
  // gtest prints each suite unindented, as "CityJourney.", and its tests indented below it. The
  // opening command line is unindented too, but the first suite replaces it before a test is read.
  const Outcome listing =
      Run(fmt::format("'{}' --gtest_list_tests 2>/dev/null", JourneysProgram()));
  std::vector<Road> roads;
  std::istringstream lines(listing.output);
  std::string suite;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.starts_with("DISABLED_")) continue;
    if (!line.starts_with(' ')) {
      suite = name;  // "CityJourney."
    } else if (!suite.empty()) {
      const std::string journey = suite + name;
      const auto* known = std::ranges::find(kRoads, journey, &Road::journey);
      // A journey without a row gets the defaults, and a row that matches no listed journey has no
      // effect.
      roads.push_back(known != std::end(kRoads) ? *known : Road{journey});
    }
  }
  return roads;
}

// gtest accepts only letters, digits and underscores in a parameter's name, so
// "ErrandJourney.AQuestIsClaimed" becomes "ErrandJourney_AQuestIsClaimed".
std::string TestNameOf(const Road& road) {
  std::string name = road.journey;
  std::ranges::replace_if(name, [](char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

// gtest finds this by argument lookup and prints the journey in place of the raw bytes of the
// struct.
void PrintTo(const Road& road, std::ostream* out) { *out << road.journey; }

// The variable stands before `timeout`, which hands it on to the journeys. The single quotes keep
// the spaces in `faults` together, so no value may hold a single quote itself.
Outcome Play(const Road& road, const std::string& faults, size_t times = 1) {
  return Run(
      fmt::format("{}='{}' timeout -s KILL {} '{}' --gtest_filter='{}' --gtest_repeat={} 2>&1",
                  FaultedRun::kVariable, faults, kSecondsPerReplay * times, JourneysProgram(),
                  road.journey, times));
}

// Keeps order and duplicates, because a request is known to the replay by its position and not by
// its name.
std::vector<std::string> RequestsIn(const std::string& output) {
  std::vector<std::string> requests;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::string_view mark = FaultedRun::kRequestLine;
    if (line.starts_with(mark)) requests.push_back(line.substr(mark.size()));
  }
  return requests;
}

// Writes one "number fault" pair for each fault and repeats the journey as often: request 4 with
// faults A and B gives "4 A 4 B " and two repetitions.
void Replay(const Road& road, int number, std::span<const char* const> faults) {
  std::string wish;
  for (const char* fault : faults) wish += fmt::format("{} {} ", number, fault);
  const Outcome outcome = Play(road, wish, faults.size());
  EXPECT_TRUE(outcome.passed) << outcome.output;
}

// The same in every run unless SARVOTH_FAULT_SEED says otherwise, and different for each journey.
unsigned SeedFor(const Road& road) {
  // An FNV-1a hash of the name. Unsigned arithmetic wraps, so the seed is the same on each run and
  // adding the wish to it cannot overflow into undefined behaviour.
  unsigned seed = 2166136261u;
  for (const char letter : road.journey)
    seed = (seed ^ static_cast<unsigned char>(letter)) * 16777619u;
  if (const char* wish = std::getenv("SARVOTH_FAULT_SEED")) seed += std::stoul(wish);
  return seed;
}

using FailEachCall = testing::TestWithParam<Road>;

// Plays the journey unharmed first to learn its requests, then replays it with them broken. A
// failure in that first play stops the test, since its list could be cut short.
TEST_P(FailEachCall, LeavesTheGamePlayableAndAgreeingWithTheServer) {
  const Road& road = GetParam();
  const Outcome unharmed = Play(road, FaultedRun::kList);
  ASSERT_TRUE(unharmed.passed) << unharmed.output;
  const std::vector<std::string> requests = RequestsIn(unharmed.output);
  // If the requests were package.index2, auth.login2, auth.alert and quest.complete, the default
  // `from` would give the third. An empty or absent name falls back to the first request.
  auto first = std::ranges::find(requests, road.from);
  if (first == requests.end()) first = requests.begin();
  // Still at the end after the fallback, so the list is empty. A reason in the row matters only
  // here.
  if (first == requests.end()) {
    if (!road.makes_no_request.empty()) GTEST_SKIP() << road.makes_no_request;
    FAIL() << "The journey makes no request: its row must say why.";
  }
  // Counts from 1 at the start of the journey, not at `first`, so the requests left alone are
  // counted too.
  const auto number_of = [&](auto request) {
    return static_cast<int>(request - requests.begin()) + 1;
  };
  const std::span<const char* const> faults = FaultedRun::kFaults;
  std::vector<const char*> all_faults(faults.begin(), faults.end());
  all_faults.insert(all_faults.end(), FaultedRun::kSlowFaults.begin(),
                    FaultedRun::kSlowFaults.end());

  // The slow faults are tried on the first request only. With five requests to break, that makes
  // five processes, the first of them with more repetitions. A failed replay does not end the
  // loop.
  if (IsLongRun()) {
    for (auto request = first; request != requests.end(); ++request) {
      SCOPED_TRACE(fmt::format("Request {} is {}", number_of(request), *request));
      Replay(road, number_of(request), request == first ? all_faults : faults);
    }
    return;
  }
  std::minstd_rand random(SeedFor(road));
  // Drawn even when the row names its request, so the fault below is the second draw either way,
  // and naming a request leaves the chosen fault unchanged.
  auto request = first + static_cast<std::ptrdiff_t>(random() % (requests.end() - first));
  if (!road.in_short_run.empty()) {
    request = std::find(first, requests.end(), road.in_short_run);
    ASSERT_NE(request, requests.end()) << "The journey does not call " << road.in_short_run;
  }
  // A span of one, so Replay plays the journey once. Slow faults can be drawn here as well.
  const auto fault = std::span(all_faults).subspan(random() % all_faults.size(), 1);
  SCOPED_TRACE(
      fmt::format("Request {} is {}, broken as {}", number_of(request), *request, fault.front()));
  Replay(road, number_of(request), fault);
}

// The journeys program is run for its list while gtest registers the tests, before any of them
// starts. Each journey becomes a test of its own that a filter can pick by name.
INSTANTIATE_TEST_SUITE_P(Journeys, FailEachCall, testing::ValuesIn(AllRoads()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace
