// From starting the real launcher on a fresh profile to the splash on its screen, against a process
// that only starts the same JVM and shows one frame in a GL context. The server is already up.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "Measure.h"
#include "Process.h"
#include "standins/desktop/LocalWorld.h"
#include "support/Paths.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 1.2;
constexpr int kRounds = 21;

double TimeToFirstPicture(std::vector<std::string> command) {
  const std::string watcher = standins::LibraryDirectory() + "/libfirst_picture.so";
  const support::TemporaryDirectory folder;
  // The tests keep the software rasteriser to one thread; a player's launch does not.
  command.insert(command.begin(), {"env", "--unset=LP_NUM_THREADS", "LD_PRELOAD=" + watcher,
                                   "FIRST_PICTURE=" + folder / "time"});

  using Clock = std::chrono::steady_clock;
  const Clock::duration start = Clock::now().time_since_epoch();
  RunProcess(command);
  Clock::rep shown = 0;
  EXPECT_TRUE(std::ifstream(folder / "time") >> shown);
  return std::chrono::duration<double, std::milli>(Clock::duration(shown) - start).count();
}

TEST(Startup, startup) {
  const standins::LocalWorld world;
  const std::string programs = support::BuildDirectory() + "/bin/";
  const Side ours = [&] {
    const support::TemporaryDirectory profile;
    return TimeToFirstPicture({programs + "sarvoth-desktop", "--size", "720x1280", "--profile",
                               profile.path(), "--resources", world.packaged_root()});
  };
  const Side theirs = [&] { return TimeToFirstPicture({programs + "bare_start"}); };
  Report(Compare("to the first picture", kRounds, ours, theirs), kLimit);
}

}  // namespace
}  // namespace benchmarks
