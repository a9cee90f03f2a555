// A crash of ours names its place, though the JVM, which raises and handles SIGSEGV for its own
// work, runs beside it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdint>

#include "robustness/ChildProcess.h"
#include "support/Stage.h"

namespace {

using testing::HasSubstr;

[[gnu::noinline]] void WriteToAnUnmappedAddress() {
  volatile int* const nowhere = reinterpret_cast<volatile int*>(uintptr_t{64});
  *nowhere = 1;
}

using CrashingStage = support::Stage;

// Crashes on purpose; only the test below runs it, in a process of its own.
TEST_F(CrashingStage, DISABLED_CrashesOnPurpose) { WriteToAnUnmappedAddress(); }

TEST(Crash, ACrashInATestNamesTheFunctionThatCrashedAndEndsTheProcessWithItsSignal) {
  const ChildRun run = RunTestInChild("CrashingStage.DISABLED_CrashesOnPurpose",
                                      {"GTEST_ALSO_RUN_DISABLED_TESTS=1"});
  EXPECT_THAT(run.output, HasSubstr("Crashed with SIGSEGV at:\n"));
  EXPECT_THAT(run.output, HasSubstr("in (anonymous namespace)::WriteToAnUnmappedAddress() "));
  EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGSEGV) << run.status;
}

}  // namespace
