// The process is killed, or the disk fills up, in the middle of a settings save or of an update.
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/KeyFiles.h"
#include "Update/DownloadRun.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/StoredSettings.h"
#include "robustness/LongRun.h"
#include "standins/server/DevServer.h"
#include "support/ResourceTest.h"
#include "support/Zip.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;

constexpr int kNever = -1;

// Whether the system call at which `child` stops writes to a file or changes a folder. Reads and
// the network's calls do not count, which makes moments counted in these the same in every run.
bool ChangesFiles(pid_t child) {
  user_regs_struct registers{};
  if (::ptrace(PTRACE_GETREGS, child, nullptr, &registers) != 0) return false;
  const auto writes = [](unsigned long long flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
  };
  switch (registers.orig_rax) {
    case SYS_open: return writes(registers.rsi);
    case SYS_openat: return writes(registers.rdx);
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_creat:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_mkdir:
    case SYS_mkdirat:
    case SYS_rmdir:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_ftruncate:
    case SYS_fchmod:
    case SYS_link:
    case SYS_linkat: return true;
    default: return false;
  }
}

enum class Moments { All, FileChanges };

// Runs `work` in a child process, and kills that at its `moment`-th entry to or exit from a system
// call: files change only there, so these are all the moments that differ. With FileChanges only
// the calls that change files count. Returns how many moments the child has seen, which is fewer
// than `moment` if it finished first.
int KillAt(int moment, const std::function<void()>& work, Moments counted = Moments::All) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
      std::raise(SIGSTOP);
      work();
    }
    std::_Exit(0);
  }
  int seen = 0;
  int status = 0;
  while (::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    const int stop = WSTOPSIG(status);
    const bool counts = counted == Moments::All || (stop == SIGTRAP && ChangesFiles(child));
    if (counts && ++seen == moment) {
      ::kill(child, SIGKILL);
    } else {
      const intptr_t passed_on = stop == SIGTRAP || stop == SIGSTOP ? 0 : stop;
      ::ptrace(PTRACE_SYSCALL, child, nullptr, passed_on);
    }
  }
  EXPECT_EQ(status, seen == moment ? SIGKILL : 0);
  return seen;
}

class SuddenDeathTest : public support::ResourceTest {
 protected:
  struct Story {
    std::function<void()> prepare;
    std::function<void()> work;
    std::function<void()> check;
  };

  // Kills the work again and again, at moments that are the same in every run.
  static void KillRepeatedly(const Story& story, int short_count) {
    story.prepare();
    const int moments = KillAt(kNever, story.work);
    ASSERT_GT(moments, 0) << "This process may not trace its children";

    std::minstd_rand random;
    int kills = IsLongRun() ? 100 : short_count;
    while (kills > 0 && !HasFailure()) {
      const int moment = std::uniform_int_distribution(1, moments)(random);
      SCOPED_TRACE(fmt::format("Killed at moment {} of {}", moment, moments));
      story.prepare();
      if (KillAt(moment, story.work) == moment) --kills;
      story.check();
    }
  }

  const SvClientUserData old_settings{.bgm_on = false, .chat_tail = "old", .country_code = "EN"};
};

TEST_F(SuddenDeathTest, ASaveLeavesTheOldSettingsOrTheNew) {
  const SvClientUserData new_settings{.chat_tail = std::string(9000, 'n'), .country_code = "EN"};
  SvClientUserDataManager settings;
  // Waits for the new install's defaults, which are saved in the background: a child forked while
  // that save holds the settings' lock would wait on it for ever.
  ASSERT_TRUE(settings.SaveClientData());
  const auto save = [&](const SvClientUserData& wanted) {
    settings.Change([&](SvClientUserData& data) { data = wanted; });
  };
  std::set<std::string> outcomes;

  KillRepeatedly({.prepare = [&] { save(old_settings); },
                  .work = [&] { save(new_settings); },
                  .check =
                      [&] {
                        EXPECT_TRUE(settings.LoadClientData());
                        EXPECT_THAT(settings.data(), AnyOf(old_settings, new_settings));
                        outcomes.insert(settings.data().chat_tail);
                      }},
                 /*short_count=*/40);
  EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(SuddenDeathTest, StoredSettingsAreTheOldOrTheNew) {
  const auto store = [](const std::string& guest) {
    engine::StoredSettings::SetString("guest", guest);
    engine::StoredSettings::SetString("padding", std::string(9000, guest[0]));
    ASSERT_TRUE(engine::StoredSettings::Flush());
  };
  std::set<std::string> outcomes;
  KillRepeatedly({.prepare = [&] { store("old"); },
                  .work = [&] { store("new"); },
                  .check =
                      [&] {
                        engine::StoredSettings::Shutdown();
                        const std::string guest = engine::StoredSettings::GetString("guest");
                        EXPECT_THAT(guest, AnyOf("old", "new"));
                        outcomes.insert(guest);
                      }},
                 /*short_count=*/30);
  EXPECT_EQ(outcomes.size(), 2);
}

// The server knows a pair, not two keys: a sign-up killed between the two files must not leave the
// new access key with the old secret.
TEST_F(SuddenDeathTest, TheKeysAreTheOldPairOrTheNew) {
  const std::string profile = Writable();
  std::set<std::string> outcomes;
  KillRepeatedly(
      {.prepare = [&] { ASSERT_TRUE(WriteKeyFiles(profile, "old access", "old secret")); },
       .work = [&] { std::ignore = WriteKeyFiles(profile, "new access", "new secret"); },
       .check =
           [&] {
             const KeyFiles keys = ReadKeyFiles(profile);
             const std::string pair =
                 keys.access_key.value_or("none") + " / " + keys.secret_key.value_or("none");
             EXPECT_THAT(pair, AnyOf("old access / old secret", "new access / new secret"));
             outcomes.insert(pair);
           }},
      /*short_count=*/30);
  EXPECT_EQ(outcomes.size(), 2);
}

class BrokenUpdateTest : public SuddenDeathTest {
 protected:
  static constexpr char kOldContent[] = "old";

  // Each archive replaces some files and adds others. They pack well, so that a disk may have room
  // for an archive and not for its contents.
  BrokenUpdateTest() {
    for (int archive = 1; archive <= 3; ++archive) {
      support::ZipEntries entries;
      for (int file = 0; file < 4; ++file) {
        entries.emplace_back(
            fmt::format("{}/{}/{}", file % 2 ? "replaced" : "added", archive, file),
            std::string(archive * file * 40'000 + 1, static_cast<char>('a' + file)));
      }
      support::WriteZip(host_ / fmt::format("p{}.zip", archive), entries);
      contents_.insert(entries.begin(), entries.end());
    }
  }

  // With a server that has not been called yet: a child would inherit the locks of a busy one.
  void InstallOldVersion() {
    StartServer();
    fs::remove_all(Writable("added"));
    fs::remove_all(Writable("replaced"));
    fs::remove_all(Writable(".installed"));
    for (const auto& [name, content] : contents_) {
      if (name.starts_with("replaced")) Write(Writable(name), kOldContent);
    }
    Write(Writable("data.cud"), EncodeClientUserData(old_settings));
  }

  // A new server, which reads the archives afresh.
  void StartServer() {
    server_.emplace(standins::ServerOptions{.archive_directory = host_.path()});
    engine::HttpClient::SetCaFile(server_->WriteCaFile(host_.path()));
    version_ = server_->resource_version();
    files_.clear();
    server_->EditBackend([this](const standins::Backend& backend) {
      for (const std::string& url : backend.archive_urls) files_.push_back(URL_FILE_INFO::At(url));
    });
  }

  // The server's next version gives the first archive's files new contents.
  void ChangeTheFirstArchive() {
    support::ZipEntries entries;
    for (auto& [name, content] : contents_) {
      if (!name.ends_with("/1/0") && !name.ends_with("/1/1")) continue;
      content = "changed " + content;
      entries.emplace_back(name, content);
    }
    support::WriteZip(host_ / "p1.zip", entries);
    // The server's version is the time of its newest archive, in seconds.
    fs::last_write_time(host_ / "p1.zip", fs::last_write_time(host_ / "p1.zip") + 10s);
    StartServer();
  }

  standins::DevServer& server() { return *server_; }

  // What a start of the game does, with what the download screen does at the end: it empties the
  // list of finished archives when the run completes, and stores the version once it shows the
  // completed page. Returns whether the update completed.
  bool Update() {
    SvClientUserDataManager settings;
    bool complete = false;
    const DownloadCallbacks callbacks{
        .complete =
            [&] {
              complete = true;
              settings.Change([](SvClientUserData& data) { data.file_updated_list.clear(); });
            },
        .failed = [this](DownloadFailure why) { failure_ = why; }};
    DownloadRun(callbacks, {}, version_).SaveFileList_Thread(files_);
    if (complete)
      settings.Change([this](SvClientUserData& data) { data.resource_version = version_; });
    return complete;
  }

  // A start that finds the update stored does not download it.
  void StartTheNextGame() {
    if (SvClientUserDataManager().data().resource_version != version_) EXPECT_TRUE(Update());
    const SvClientUserData settings = SvClientUserDataManager().data();
    EXPECT_EQ(settings.resource_version, version_);
    EXPECT_EQ(settings.file_updated_list, "");
  }

  void ExpectNothingLost() {
    SvClientUserData settings = SvClientUserDataManager().data();
    settings.file_updated_list.clear();
    EXPECT_THAT(settings.resource_version, AnyOf(old_settings.resource_version, version_));
    settings.resource_version = old_settings.resource_version;
    EXPECT_EQ(settings, old_settings);
    for (const auto& [name, content] : contents_) {
      if (name.starts_with("added") && !fs::exists(Writable(name))) continue;
      const std::string found = Read(Writable(name));
      EXPECT_TRUE(found == content || found == kOldContent) << name;
    }
  }

  void ExpectTheNewContents() {
    for (const auto& [name, content] : contents_) {
      EXPECT_TRUE(Read(Writable(name)) == content) << name;
    }
  }

  void ExpectTheNextStartToFinish() {
    ExpectNothingLost();
    StartTheNextGame();
    ExpectTheNewContents();
    for (const auto& file : fs::recursive_directory_iterator(Writable())) {
      EXPECT_NE(file.path().extension(), ".zip");
      EXPECT_NE(file.path().filename(), ".unpacking");
    }
  }

 protected:
  support::TemporaryDirectory host_;
  std::map<std::string, std::string> contents_;
  std::optional<standins::DevServer> server_;
  int version_ = 0;  // The server's, read before a child is forked.
  std::vector<URL_FILE_INFO> files_;
  DownloadFailure failure_ = DownloadFailure::Other;
};

TEST_F(BrokenUpdateTest, TheStartAfterAKillFinishesIt) {
  KillRepeatedly({.prepare = [this] { InstallOldVersion(); },
                  .work = [this] { Update(); },
                  .check = [this] { ExpectTheNextStartToFinish(); }},
                 /*short_count=*/8);
}

// The end of an update changes the version, the list of finished archives and the receipts. Killed
// at any moment once the last archive's files are in place, the game finds on its next start at
// most that archive to fetch again, and that only while nothing has recorded it.
TEST_F(BrokenUpdateTest, AKillAtTheEndOfTheUpdateCostsNoArchiveThatItRecorded) {
  InstallOldVersion();
  const int moments = KillAt(kNever, [this] { Update(); }, Moments::FileChanges);
  ASSERT_GT(moments, 0) << "This process may not trace its children";
  const auto last_archive_in_place = [this] {
    return std::ranges::all_of(contents_, [this](const auto& file) {
      const auto& [name, content] = file;
      return name.find("/3/") == std::string::npos || Read(Writable(name)) == content;
    });
  };
  int kills = 0;
  // Each step of the end takes several moments: a short run kills at every third.
  const int stride = IsLongRun() ? 1 : 3;
  for (int moment = moments; moment > 0 && !HasFailure(); moment -= stride) {
    InstallOldVersion();
    KillAt(moment, [this] { Update(); }, Moments::FileChanges);
    if (!last_archive_in_place()) break;
    SCOPED_TRACE(fmt::format("Killed at moment {} of {}", moment, moments));
    ++kills;
    const SvClientUserData left = SvClientUserDataManager().data();
    const bool recorded = left.resource_version == version_ ||
                          left.file_updated_list.find("p3.zip") != std::string::npos ||
                          fs::exists(Writable(fmt::format(".installed/{}/p3.zip", version_)));
    server().ForgetCalls();
    StartTheNextGame();
    if (recorded) {
      EXPECT_THAT(server().downloads(), testing::IsEmpty());
    } else {
      EXPECT_THAT(server().downloads(), testing::ElementsAre("p3.zip"));
    }
    ExpectTheNewContents();
  }
  fmt::print("{} kills after the last archive was in place, of {} moments\n", kills, moments);
  EXPECT_GT(kills, 20);
}

// The list of finished archives belongs to the update that it was made for.
TEST_F(BrokenUpdateTest, AnArchiveThatChangedSinceABrokenRunIsFetchedAgain) {
  InstallOldVersion();
  server().BreakArchive(2, standins::Fault::Drop());
  ASSERT_FALSE(Update());
  ChangeTheFirstArchive();
  EXPECT_TRUE(Update());
  ExpectTheNewContents();
}

TEST_F(BrokenUpdateTest, AListLeftByAnEarlierVersionDoesNotSkipTheNextOne) {
  InstallOldVersion();
  ASSERT_TRUE(Update());
  // As a run that was killed after its last archive, before the end of the update, leaves it; and
  // as a client that noted no versions left it.
  const int version = server().resource_version();
  ChangeTheFirstArchive();
  for (const std::string& list : {fmt::format("{0}/p1.zip#$#{0}/p2.zip#$#{0}/p3.zip#$#", version),
                                  std::string("p1.zip#$#p2.zip#$#p3.zip#$#")}) {
    SCOPED_TRACE(list);
    SvClientUserDataManager().Change(
        [&](SvClientUserData& data) { data.file_updated_list = list; });
    EXPECT_TRUE(Update());
    ExpectTheNewContents();
  }
}

TEST_F(BrokenUpdateTest, AFullDiskFailsItAndLosesNothing) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // Too little for anything, for an archive, and for the contents of the first, second and third.
  for (const rlim_t room : {0, 100, 50'000, 200'000, 300'000}) {
    SCOPED_TRACE(room);
    InstallOldVersion();
    const rlimit full{.rlim_cur = room, .rlim_max = usual.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool complete = Update();
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(complete);
    EXPECT_EQ(failure_, DownloadFailure::NoRoom);
    ExpectTheNextStartToFinish();
  }
}

}  // namespace
