// A crash of ours names its place, though the JVM, which raises and handles SIGSEGV for its own
// work, runs beside it; so do an abort and an exception that nothing catches.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "robustness/ChildProcess.h"
#include "support/Stage.h"

namespace {

using testing::HasSubstr;

[[gnu::noinline]] void WriteToAnUnmappedAddress() {
  volatile int* const nowhere = reinterpret_cast<volatile int*>(uintptr_t{64});
  *nowhere = 1;
}

[[gnu::noinline]] void GiveUp() { std::abort(); }

[[gnu::noinline]] void ThrowOnPurpose() { throw std::runtime_error("thrown on purpose"); }

// Each crashes on purpose; only the test below runs them, each in a process of its own.
using CrashingStage = support::Stage;
TEST_F(CrashingStage, DISABLED_CrashesOnPurpose) { WriteToAnUnmappedAddress(); }
TEST_F(CrashingStage, DISABLED_AbortsOnPurpose) { GiveUp(); }
// On the test's own thread the test framework would catch it.
TEST_F(CrashingStage, DISABLED_ThrowsOnAThreadOnPurpose) { std::thread(ThrowOnPurpose).join(); }

TEST(Crash, ACrashInATestNamesTheFunctionThatCrashedAndEndsTheProcessWithItsSignal) {
  const struct {
    const char* test;
    int signal;
    std::vector<const char*> said;
  } cases[] = {
      {"DISABLED_CrashesOnPurpose",
       SIGSEGV,
       {"Crashed with SIGSEGV at:\n", "in (anonymous namespace)::WriteToAnUnmappedAddress() "}},
      {"DISABLED_AbortsOnPurpose",
       SIGABRT,
       {"Crashed with SIGABRT at:\n", "in (anonymous namespace)::GiveUp() "}},
      {"DISABLED_ThrowsOnAThreadOnPurpose",
       SIGABRT,
       {"std::runtime_error", "thrown on purpose", "Crashed with SIGABRT at:\n",
        "in (anonymous namespace)::ThrowOnPurpose() "}},
  };
  for (const auto& [test, signal, said] : cases) {
    const ChildRun run =
        RunTestInChild(std::string("CrashingStage.") + test, {"GTEST_ALSO_RUN_DISABLED_TESTS=1"});
    for (const char* words : said) EXPECT_THAT(run.output, HasSubstr(words)) << test;
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal) << test << run.status;
  }
}

}  // namespace
