// The game is killed at the very end of an update: once the download thread has ended its run and
// before the completed page is built, or just after that. The run has stored the version with the
// emptied list of finished archives, so the next start fetches nothing and plays on.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Common/Settings/SvClientUserData.h"
#include "engine/platform/FileSystem.h"
#include "robustness/ChildProcess.h"
#include "support/LogWatch.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/WayBack.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr char kProfileVariable[] = "SARVOTH_KILLED_UPDATE_PROFILE";
constexpr char kMomentVariable[] = "SARVOTH_KILLED_UPDATE_MOMENT";
constexpr auto kLongestUnpacking = 60s;

enum class Moment { RunEnded, PageShown };

SvClientUserData ReadSettings(const std::string& profile) {
  const auto bytes = engine::FileSystem::Read(profile + "/data.cud");
  const auto decoded = bytes ? DecodeClientUserData(*bytes) : std::nullopt;
  return decoded ? decoded->data : SvClientUserData();
}

int ArchiveCount(standins::DevServer& server) {
  int count = 0;
  server.EditBackend(
      [&](standins::Backend& backend) { count = static_cast<int>(backend.archive_urls.size()); });
  return count;
}

// Every file of the update is in the profile, whole, and nothing of the unpacking is left.
void ExpectEveryResource(const std::string& profile) {
  const fs::path resources = support::PackDirectory() + "/download";
  for (const auto& file : fs::recursive_directory_iterator(resources)) {
    if (!file.is_regular_file()) continue;
    const fs::path installed = profile / fs::relative(file.path(), resources);
    ASSERT_TRUE(fs::exists(installed)) << installed;
    EXPECT_EQ(fs::file_size(installed), file.file_size()) << installed;
  }
  for (const auto& file : fs::directory_iterator(profile)) {
    EXPECT_NE(file.path().extension(), ".zip");
    EXPECT_NE(file.path().filename(), ".unpacking");
  }
}

TEST(KilledUpdate, TheStartAfterAKillAtTheEndIsCoherent) {
  for (const bool first_install : {true, false}) {
    for (const Moment moment : {Moment::RunEnded, Moment::PageShown}) {
      SCOPED_TRACE(fmt::format("{} update, killed {} the completed page was built",
                               first_install ? "First" : "Later",
                               moment == Moment::PageShown ? "just after" : "before"));
      const support::TemporaryDirectory profile;
      support::LogWatch log;
      support::Phone phone;
      phone.LendProfile(profile.path());
      support::Player player(phone);
      const int version = phone.server().resource_version();
      const int old_version = first_install ? 0 : version - 1;
      if (!first_install) phone.InstallResources(old_version);

      const ChildRun life =
          RunTestInChild("KilledUpdate.UpdatesALentProfileUntilKilled",
                         {std::string(kProfileVariable) + "=" + profile.path(),
                          fmt::format("{}={}", kMomentVariable, static_cast<int>(moment))});
      ASSERT_TRUE(life.WasKilled()) << life.output;
      // Nor is anything of its JVM's left in the system's temporary folder, where the JVM would
      // put its attach socket.
      EXPECT_FALSE(fs::exists(fmt::format("/tmp/.java_pid{}", life.pid)));
      const SvClientUserData left = ReadSettings(profile.path());
      EXPECT_EQ(left.file_updated_list, "");
      EXPECT_EQ(left.resource_version, version);
      EXPECT_NE(left.resource_version, old_version);

      ASSERT_NO_THROW(support::FindTheWayBack(phone, player));
      fmt::print("Left version {} of {}; the next start fetched {} archives\n",
                 left.resource_version, version, phone.server().downloads().size());
      EXPECT_THAT(phone.server().downloads(), IsEmpty());
      EXPECT_EQ(ReadSettings(profile.path()).resource_version, version);
      EXPECT_EQ(ReadSettings(profile.path()).file_updated_list, "");
      ExpectEveryResource(profile.path());
      support::ExpectTheBarToAgreeWithTheServer(phone);

      phone.server().ForgetCalls();
      phone.Launch();
      ASSERT_NO_THROW(support::FindTheWayBack(phone, player));
      EXPECT_THAT(phone.server().downloads(), IsEmpty());
    }
  }
}

// The life that the test above kills: it signs up on the lent profile, sits out the update and
// kills itself at the moment that it is told.
TEST(KilledUpdate, UpdatesALentProfileUntilKilled) {
  const char* profile = std::getenv(kProfileVariable);
  const char* moment = std::getenv(kMomentVariable);
  if (!profile || !moment) GTEST_SKIP() << "Only in a process that the test above starts.";

  support::LogWatch log;
  support::Phone phone;
  phone.LendProfile(profile);
  support::Player player(phone);
  standins::DevServer& server = phone.server();
  const size_t archives = ArchiveCount(server);
  ASSERT_GE(archives, 2u) << "The list must have entries before it is emptied";
  server.BreakArchive(static_cast<int>(archives), standins::Fault::Stall());
  phone.Launch();
  for (const char* button : {"Touch the screen", "Play as guest", "Agree"}) player.Tap(button);
  player.WaitForThread("the last archive", [&] { return server.IsStalling(); });
  server.Release();

  const auto emptied = [&] {
    return server.downloads().size() == archives && ReadSettings(profile).file_updated_list.empty();
  };
  if (static_cast<Moment>(std::stoi(moment)) == Moment::RunEnded) {
    // No frame is stepped from here on, so the completed page is not built.
    const auto end = std::chrono::steady_clock::now() + kLongestUnpacking;
    while (!emptied() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(emptied()) << "The download did not end";
  } else {
    player.WaitForThread("the stored version", [&] {
      return ReadSettings(profile).resource_version == server.resource_version();
    });
  }
  fmt::print("Killed at the end of the update\n");
  std::fflush(stdout);
  std::raise(SIGKILL);
}

}  // namespace
