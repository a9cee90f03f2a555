// From starting the real launcher on a fresh profile to the splash on its screen, against a process
// that only starts the same JVM and shows one frame in a GL context. The server is already up.
#include <gtest/gtest.h>

#include "Measure.h"
#include "Process.h"
#include "standins/desktop/LocalWorld.h"
#include "support/Paths.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 1.5;
constexpr int kRounds = 11;

double TimeToFirstPicture(std::vector<std::string> command) {
  const std::string watcher = standins::LibraryDirectory() + "/libfirst_picture.so";
  command.insert(command.begin(), {"env", "LD_PRELOAD=" + watcher});
  return WallMilliseconds([&] { RunProcess(command); });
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
