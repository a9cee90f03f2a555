/*
 * Runs FileStorer against a local server that hands out three zip archives, each to be downloaded,
 * unpacked into the writable directory and noted as finished in the settings. Download starts a
 * run and blocks the test until a callback says complete or failed. Faults are set per archive on
 * the server, and afterwards the tests compare the files on disk, the finished list and the
 * archives asked for. A later run over the same list skips what is finished, so the order of runs
 * within a test matters.
 */
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <thread>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Update/FileStorer.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "standins/server/DevServer.h"
#include "support/ResourceTest.h"
#include "support/Zip.h"

namespace {

namespace fs = std::filesystem;
using standins::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class FileStorerTest : public support::ResourceTest {
 protected:
  // The low-speed time is static and would otherwise carry over into the next test.
  void TearDown() override { FileStorer::SetLowSpeedTime(FileStorer::kDefaultLowSpeedTime); }

  void SetUp() override {
    support::WriteZip(Archive(1), {{"a/b/one", "1"}});
    // Method 0 stores the 5000 bytes uncompressed, so this archive exceeds the 3000-byte limit of
    // the full-disk test in transfer.
    support::WriteZip(Archive(2), {{"two", std::string(5000, '2')}}, /*method=*/0);
    support::WriteZip(Archive(3), {{"three", "3"}});
    server.emplace(standins::ServerOptions{.archive_directory = host.path()});
    engine::HttpClient::SetCaFile(server->WriteCaFile(host.path()));
    server->EditBackend([this](const standins::Backend& backend) {
      for (const std::string& url : backend.archive_urls) files.push_back(URL_FILE_INFO::At(url));
    });
  }

  std::string Archive(int number) const { return host / ("p" + std::to_string(number) + ".zip"); }

  // Whether the run completed.
  bool Download(std::vector<URL_FILE_INFO> list) {
    // The run goes on in another thread, so its result travels through a promise. The callbacks
    // hold references to this local, hence the Cancel before returning; a second ending would make
    // set_value throw.
    std::promise<bool> outcome;
    storer.SetCallbacks({.file_done = [this](const STORE_FILE_INFO& done) { record = done; },
                         .complete = [&] { outcome.set_value(true); },
                         .failed =
                             [&](DownloadFailure why) {
                               failure = why;
                               outcome.set_value(false);
                             }});
    storer.SaveFileList(std::move(list));
    const bool completed = outcome.get_future().get();
    storer.Cancel();
    return completed;
  }

  // In the writable directory and beside it, but for the settings.
  std::set<std::string> Stored() const {
    // Starting one level up shows files that escaped as names beginning with ../, so the
    // comparisons catch them too.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Writable(".."))) {
      const std::string name = fs::relative(entry.path(), Writable());
      if (entry.is_regular_file() && !name.starts_with(".installed/")) names.insert(name);
    }
    names.erase("data.cud");
    names.erase("data.last-good.cud");
    return names;
  }

  std::string Finished() const { return settings.Snapshot().file_updated_list; }

  support::TemporaryDirectory host;
  std::optional<standins::DevServer> server;
  std::vector<URL_FILE_INFO> files;
  STORE_FILE_INFO record;
  DownloadFailure failure = DownloadFailure::Other;
  SvClientUserDataManager settings;
  FileStorer storer;
};

TEST_F(FileStorerTest, ABrokenRunResumesAtTheArchiveThatFailed) {
  std::string corrupt = Read(Archive(2));
  // One changed byte in the middle leaves the length right, so the damage shows in the content and
  // not in the size.
  corrupt[corrupt.size() / 2] = 'x';
  support::WriteZipBomb(host / "bomb", uint64_t{2000} << 20, uint64_t{2000} << 20);
  FileStorer::SetLowSpeedTime(std::chrono::seconds(1));
  const Fault faults[] = {Fault::Drop(),
                          Fault::Garbage(),
                          Fault::Answer(200, corrupt),
                          Fault::Answer(404, Read(Archive(2))),
                          Fault::TimeOut(),
                          Fault::Answer(200, Read(host / "bomb"))};
  for (const Fault& fault : faults) {
    server->BreakArchive(2, fault);
    // Preset to the other value, so that the check below sees what this run reported and not the
    // result of the one before.
    failure = DownloadFailure::NoRoom;
    EXPECT_FALSE(Download(files));
    EXPECT_EQ(failure, DownloadFailure::Other);
    EXPECT_EQ(Finished(), "0/p1.zip#$#");
    EXPECT_THAT(Stored(), ElementsAre("a/b/one"));
  }
  server->Release();

  // What a process that was killed while unpacking leaves.
  Write(Writable("p2.zip"), std::string(9000, '?'));
  Write(Writable(".unpacking"), std::string(9000, '?'));
  server->ForgetCalls();
  EXPECT_TRUE(Download(files));
  EXPECT_THAT(server->downloads(), ElementsAre("p2.zip", "p3.zip"));
  EXPECT_THAT(Stored(), ElementsAre("a/b/one", "three", "two"));
  EXPECT_EQ(Read(Writable("two")), std::string(5000, '2'));
  EXPECT_EQ(record.number, 3);
  EXPECT_EQ(record.total_bytes,
            fs::file_size(Archive(1)) + fs::file_size(Archive(2)) + fs::file_size(Archive(3)));
  EXPECT_EQ(record.received_bytes, record.total_bytes);

  EXPECT_TRUE(Download({}));
}

// Without the settings the version is lost too, so the next start asks the server for it again;
// what the update had installed of it is not fetched again.
TEST_F(FileStorerTest, ArchivesFinishedBeforeTheSettingsWereLostAreNotFetchedAgain) {
  server->BreakArchive(3, Fault::Drop());
  EXPECT_FALSE(Download(files));
  server->Release();
  // Both copies of the settings are spoilt, so loading fails and the finished list comes back
  // empty. The receipts under .installed are then what tells that two archives are in place.
  Write(Writable("data.cud"), "\x89PNG garbage");
  Write(Writable("data.last-good.cud"));
  ASSERT_FALSE(settings.LoadClientData());
  ASSERT_EQ(Finished(), "");

  server->ForgetCalls();
  EXPECT_TRUE(Download(files));
  EXPECT_THAT(server->downloads(), ElementsAre("p3.zip"));
  EXPECT_THAT(Stored(), ElementsAre("a/b/one", "three", "two"));
  // A whole update leaves no receipt, so that one asked for again is fetched whole.
  EXPECT_FALSE(fs::exists(Writable(".installed")));
}

TEST_F(FileStorerTest, HostileNamesFailTheUpdateAndWriteNothing) {
  ASSERT_TRUE(settings.SaveClientData());  // A new install's defaults are otherwise saved apart.
  const std::string settings_file = Read(Writable("data.cud"));
  for (const std::string& entry :
       {std::string("../outside"), std::string("a\\..\\..\\outside"), Writable("../outside"),
        std::string("data.cud"), std::string("data.last-good.cud"), std::string("./access.key"),
        std::string("secret.key/x"), std::string("stored-settings.plist"),
        std::string("stored-settings.last-good.plist"), std::string("access.key.new"),
        std::string(".installed/0/p2.zip")}) {
    // The harmless entry comes first, and it must not be on disk either: one bad name fails the
    // archive as a whole.
    support::WriteZip(Archive(1), {{"harmless", "1"}, {entry, "evil"}});
    EXPECT_FALSE(Download(files)) << entry;
    EXPECT_THAT(Stored(), IsEmpty()) << entry;
  }
  for (const char* name : {"", ".", "..", ".unpacking", ".installed", "data.cud", "access.key",
                           "stored-settings.plist"}) {
    // The address leads to a good archive, so the name alone can be what fails the run.
    EXPECT_FALSE(Download({{.name = name, .address = files[2].address}})) << name;
    EXPECT_THAT(Stored(), IsEmpty()) << name;
  }
  EXPECT_EQ(Read(Writable("data.cud")), settings_file);

  // A backslash separates like a slash here, and an address without any separator yields no name.
  EXPECT_EQ(URL_FILE_INFO::At("http://host/a\\b.zip").name, "b.zip");
  EXPECT_EQ(URL_FILE_INFO::At("b.zip").name, "");
}

// Whether the transfer or the unpacking runs out of room, the player is told that the disk is full.
TEST_F(FileStorerTest, AFullDiskFailsTheArchiveAndSaysSo) {
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would kill the test; when ignored, the write
  // fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Just the soft limit is lowered. The hard one stays, as an ordinary process could not raise it
  // again.
  const rlimit small{.rlim_cur = 3000, .rlim_max = unlimited.rlim_max};
  // The second archive is stored, and so does not arrive whole; then one that arrives and does not
  // unpack.
  for (const bool packed : {false, true}) {
    SCOPED_TRACE(packed ? "unpacking" : "transfer");
    if (packed) support::WriteZip(Archive(2), {{"two", std::string(50'000, '2')}});
    setrlimit(RLIMIT_FSIZE, &small);
    const bool completed = Download(files);
    // Lifted before the checks, since the limit holds for every file the process writes.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(completed);
    EXPECT_EQ(failure, DownloadFailure::NoRoom);
    EXPECT_THAT(Stored(), ElementsAre("a/b/one"));
  }
}

TEST_F(FileStorerTest, ANewRunCancelsAStalledOneWithoutAWordFromIt) {
  std::atomic<int> endings = 0;
  server->BreakArchive(2, Fault::Stall());
  storer.SetCallbacks(
      {.complete = [&] { ++endings; }, .failed = [&](DownloadFailure) { ++endings; }});
  storer.SaveFileList(files);
  while (!server->IsStalling()) std::this_thread::yield();

  EXPECT_TRUE(Download(files));
  EXPECT_EQ(endings, 0);
  // The first archive was finished before the stall, so the new run begins with the second, which
  // is asked for twice in all.
  EXPECT_THAT(server->downloads(), ElementsAre("p1.zip", "p2.zip", "p2.zip", "p3.zip"));
}

// A host that trickles an archive two bytes a second would otherwise hold the update for the hour
// that an archive may take. Game calls have a thread of their own meanwhile.
TEST_F(FileStorerTest, AnArchiveThatTricklesFailsWithinTheLowSpeedTimeAndHoldsUpNoCall) {
  using namespace std::chrono_literals;
  const engine::Director director({720, 1280});
  constexpr std::chrono::seconds kLowSpeedTime = 2s;
  FileStorer::SetLowSpeedTime(kLowSpeedTime);
  server->BreakArchive(2, Fault::Trickle());
  std::promise<bool> outcome;
  storer.SetCallbacks({.complete = [&] { outcome.set_value(true); },
                       .failed = [&](DownloadFailure) { outcome.set_value(false); }});
  const auto start = std::chrono::steady_clock::now();
  storer.SaveFileList(files);
  const auto trickling = [&] { return std::ranges::count(server->downloads(), "p2.zip") > 0; };
  while (!trickling() && std::chrono::steady_clock::now() - start < 10s) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(trickling());

  engine::HttpResponse answer{.status = -1};
  engine::HttpClient::Instance().Send(
      {.url = server->server_list_url(),
       .on_reply = [&](const engine::HttpResponse& response) { answer = response; }});
  // Half of the 2 seconds, so the call has to finish while the trickle is still being put up with.
  EXPECT_TRUE(engine::HttpClient::Instance().WaitForTransfers(kLowSpeedTime / 2));
  engine::HttpClient::Instance().DispatchReply();
  EXPECT_EQ(answer.status, 200);

  std::future<bool> ended = outcome.get_future();
  // The size request that trickles gets no answer, and waits as long again.
  const bool in_time = ended.wait_for(3 * kLowSpeedTime + 2s) == std::future_status::ready;
  // The storer and the client hold references to locals of this test, and a failed ASSERT returns
  // at once, so both are stopped first.
  storer.Cancel();
  engine::HttpClient::Shutdown();
  ASSERT_TRUE(in_time) << "The trickle held the update";
  EXPECT_FALSE(ended.get());
  EXPECT_GE(std::chrono::steady_clock::now() - start, kLowSpeedTime);
  EXPECT_EQ(Finished(), "0/p1.zip#$#");
}

}  // namespace
