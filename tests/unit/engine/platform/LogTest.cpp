/*
 * Checks formatting, assertion logging and the choice between a sink and standard error. The
 * fixture's sink collects each line with its level in `lines`, and its destructor puts the earlier
 * sink back.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::Pair;

class LogTest : public ::testing::Test {
 protected:
  ~LogTest() override { Log::SetSink(previous); }

  // Declared before `previous`, whose initialiser installs the sink that appends here, so the
  // vector exists by the time a line can arrive.
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log::Sink previous = Log::SetSink(
      [this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
};

TEST_F(LogTest, PrintfTakesNumbersEnumeratorsAndTexts) {
  // -1 prints as 32 set bits, an enumerator as its number, and 2.25, an exact half, rounds to the
  // even 2.2.
  EXPECT_EQ(Printf("%02d|%lld|%x|%.1f|%d|%c|%s%s|100%%", 7, int64_t{1} << 40, -1, 2.25f,
                   LogLevel::Error, 'A', "한", std::string("글")),
            "07|1099511627776|ffffffff|2.2|3|A|한글|100%");
  EXPECT_THAT(lines, ElementsAre());
}

TEST_F(LogTest, AFormatThatDoesNotFitIsAnErrorAndComesBackAsItIs) {
  EXPECT_EQ(Printf("%d", "text"), "%d");
  EXPECT_EQ(Printf("%s and %s", "one"), "%s and %s");
  EXPECT_THAT(lines,
              ElementsAre(Pair(LogLevel::Error, testing::_), Pair(LogLevel::Error, testing::_)));
}

TEST_F(LogTest, AFailedAssertionLogsTwoErrorsAndContinues) {
  ENGINE_ASSERT(lines.empty(), "holds");
  ENGINE_ASSERT(!lines.empty(), "100% wrong");
  EXPECT_THAT(lines,
              ElementsAre(Pair(LogLevel::Error, "Assert failed: 100% wrong"),
                          Pair(LogLevel::Error, MatchesRegex("engine/platform/LogTest "
                                                             "function:TestBody line:[0-9]+"))));
}

TEST_F(LogTest, ThreadsTakeTurnsAtTheSink) {
  {
    const auto chatter = [] {
      for (int i = 0; i < 500; ++i) Log::Info("line %d", i);
    };
    // Both threads join at the closing brace, so `lines` is complete when it is read; an unguarded
    // emplace_back from two threads would be a data race.
    const std::jthread first(chatter);
    const std::jthread second(chatter);
  }
  EXPECT_EQ(lines.size(), 1000u);
}

// Standard error shows what a player or an operator acts on, and the game's steps only when asked;
// a sink, such as a test's, is given every line.
TEST_F(LogTest, StandardErrorLeavesOutTheStepsUntilItIsAskedForThem) {
  // With the sink emptied, lines go to standard error; the fixture's own sink is kept for putting
  // back.
  const Log::Sink sink = Log::SetSink({});
  const auto printed = [](LogLevel level) {
    Log::SetLevel(level);
    testing::internal::CaptureStderr();
    Log::Debug("texture %d loaded", 7);
    Log::Info("signed in");
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(printed(LogLevel::Info), "I signed in\n");
  EXPECT_EQ(printed(LogLevel::Debug), "D texture 7 loaded\nI signed in\n");
  Log::SetLevel(LogLevel::Info);
  Log::SetSink(sink);

  Log::Debug("touch held");
  EXPECT_THAT(lines, ElementsAre(Pair(LogLevel::Debug, "touch held")));
}

}  // namespace
}  // namespace engine
