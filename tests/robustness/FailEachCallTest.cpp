// Replays journeys with each of their requests broken in each way; support/FaultedRun.h has the
// demands. The replays of one request share a process. The short run takes a seeded sample.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <span>
#include <sstream>

#include "robustness/LongRun.h"
#include "support/FaultedRun.h"
#include "support/Paths.h"

namespace {

using support::FaultedRun;

struct Road {
  const char* name;
  const char* journey;
  // The requests before the first of this method are the start-up road's, and are left alone.
  const char* from = "auth.alert";
  const char* in_short_run = nullptr;  // The method that the short run breaks, in one way.
};

constexpr Road kRoads[] = {
    {"StartUp", "ErrandJourney.ANewPlayerDownloadsAndReachesTheCity", "auth.prepare",
     "auth.login2"},
    {"Survey", "StartUpJourney.TheSurveyIsSentOnceBothQuestionsAreAnswered", "package.index2"},
    {"Upgrade", "CityJourney.UpgradingABuildingRaisesItsLevel", "auth.alert", "task.develop"},
    {"MapTasks", "CityJourney.TheMapCountsTasksDownAndCompletesThemAtATap"},
    {"ChatAndBattle", "ChatJourney.FromTheCityThroughTheChatToABattleAndBack"},
    {"Share", "ErrandJourney.ABattleIsSharedFromItsResult"},
    {"Quests", "ErrandJourney.AQuestIsClaimed", "auth.alert", "quest.complete"},
    {"Recovery", "ErrandJourney.APotionRestoresActionPoints"},
    {"Attendance", "MenuJourney.AttendanceIsStampedAndRewarded"},
    {"MenuBar", "MenuJourney.EverythingOnTheBarOpensAndLeavesTheGamePlayable"},
    {"RunePurchase", "ShopJourney.RunesAreBoughtInTheStoreAndCreditedByTheDelivery", "item.shop",
     "item.delivery"},
    {"ChaosCube", "ShopJourney.ACubeWhoseDiscountEndedIsOpenedAtTheUsualPrice",
     "item.chaoscubeinfo"},
    {"SlotMachine", "ShopJourney.ASlotMachineStopsOnItsPrizeAndOnlyThenPaysIt",
     "building.roulettelist"},
    {"Tutorial", "TutorialJourney.ANewPlayerFollowsThePointersThroughTheWholeEpisode"},
    {"HeroPage", "HeroJourney.AHerosPageIsActedOnFromTheRoster", "hero.index", "hero.protect"},
    {"Storage", "StorageJourney.APairOfPiecesIsSoldAfterTwoQuestionsInOneRequest", "item.inventory",
     "hero.sellequip"},
    {"Smithy", "StorageJourney.ThePieceIsReinforcedToItsHighestLevelAndThenRefined",
     "hero.equiplist", "hero.enchantequip"},
    {"Prison", "PrisonJourney.ARepeatedPersuasionEndsInAnEscapeAndATermIsExtended", "prison.list",
     "prison.persuade2"},
    {"KnightHall", "KnightHallJourney.ATrainingRunsOutWhileTheWindowIsOpenAndIsCollected"},
    {"Draft", "CityJourney.ADraftRaisesTroopsIntoTheReserve", "hero.recruitinfo", "hero.recruit"},
    {"Laboratory", "LaboratoryJourney.AResearchIsStartedWithAHeroAndCollectedAtItsNextLevel",
     "research.index", "research.exec"},
    {"Tavern", "CityJourney.ASearchForManyHeroesBringsThemBack", "auth.alert", "hero.search"},
    {"Missions", "CityJourney.AMissionIsRunToItsEndAndTheBoardComesBack", "auth.alert",
     "mission.start"},
    {"LordName", "CityJourney.TheLordTakesANewNameForAHeraldsScroll", "auth.alert",
     "auth.changename"},
    {"Elixir", "LaboratoryJourney.ABatchOfElixirsIsCountedExtractedAndCollected", "building.elixir",
     "building.elixirmake"},
    {"Visitors", "CityJourney.AnInvestmentRaisesAVisitorsRankAndATicketDrawsAHero", "auth.alert",
     "legion.invest"},
    {"TradingShop", "TradingShopJourney.ATradeADismantlingAndATaxChangeWithItsCoolDown",
     "building.tradeshop", "building.taxchange"},
    {"Defence", "CityJourney.TheDefenceBuysABoosterAndShowsItsGuards", "auth.alert",
     "item.buytactic"},
    {"TokenVender", "KnightHallJourney.TheTokenTraderSellsBuysBackAndShowsHisTiers",
     "building.knighthall", "building.tokendump"},
};

constexpr int kSecondsPerReplay = 280;

void PrintTo(const Road& road, std::ostream* out) { *out << road.journey; }

struct Outcome {
  bool passed;
  std::string output;  // Opens with the command.
};

Outcome Play(const Road& road, const std::string& faults, size_t times = 1) {
  const std::string command = fmt::format(
      "{}='{}' timeout -s KILL {} \"$SARVOTH_JOURNEYS\" --gtest_filter='{}' --gtest_repeat={} 2>&1",
      FaultedRun::kVariable, faults, kSecondsPerReplay * times, road.journey, times);
  setenv("SARVOTH_JOURNEYS", (support::BuildDirectory() + "/bin/journeys").c_str(), 1);
  FILE* child = popen(command.c_str(), "r");
  if (!child) return {false, "Cannot start " + command};
  std::string output = command + "\n";
  for (int byte; (byte = std::fgetc(child)) != EOF;) output += static_cast<char>(byte);
  return {pclose(child) == 0, std::move(output)};
}

std::vector<std::string> RequestsIn(const std::string& output) {
  std::vector<std::string> methods;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::string_view mark = FaultedRun::kRequestLine;
    if (line.starts_with(mark)) methods.push_back(line.substr(mark.size()));
  }
  return methods;
}

void Replay(const Road& road, int number, std::span<const char* const> faults) {
  std::string wish;
  for (const char* fault : faults) wish += fmt::format("{} {} ", number, fault);
  const Outcome outcome = Play(road, wish, faults.size());
  EXPECT_TRUE(outcome.passed) << outcome.output;
}

using FailEachCall = testing::TestWithParam<Road>;

TEST_P(FailEachCall, LeavesTheGamePlayable) {
  const Road& road = GetParam();
  if (!IsLongRun() && !road.in_short_run) GTEST_SKIP() << "Only in the long run.";
  const Outcome unharmed = Play(road, FaultedRun::kList);
  ASSERT_TRUE(unharmed.passed) << unharmed.output;
  const std::vector<std::string> methods = RequestsIn(unharmed.output);
  const auto first = std::ranges::find(methods, road.from);
  ASSERT_NE(first, methods.end()) << unharmed.output;

  std::minstd_rand random(methods.size());
  const std::span<const char* const> faults = FaultedRun::kFaults;
  for (auto method = first; method != methods.end(); ++method) {
    const int number = static_cast<int>(method - methods.begin()) + 1;
    SCOPED_TRACE(fmt::format("Request {} is {}", number, *method));
    if (IsLongRun()) {
      Replay(road, number, faults);
    } else if (*method == road.in_short_run) {
      return Replay(road, number, faults.subspan(random() % faults.size(), 1));
    }
  }
  EXPECT_TRUE(IsLongRun()) << "The journey does not call " << road.in_short_run;
}

INSTANTIATE_TEST_SUITE_P(Journeys, FailEachCall, testing::ValuesIn(kRoads),
                         [](const auto& test) { return test.param.name; });

}  // namespace
