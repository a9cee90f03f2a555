// Downloading and unpacking 100 MB of archives from the development server, against one curl for
// all of them and then unzip.
#include <fmt/core.h>

#include <filesystem>
#include <future>
#include <random>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Measure.h"
#include "Process.h"
#include "Update/FileStorer.h"
#include "engine/net/HttpClient.h"
#include "standins/server/DevServer.h"
#include "support/ResourceTest.h"
#include "support/Zip.h"

namespace benchmarks {
namespace {

namespace fs = std::filesystem;

constexpr double kLimit = 1.1;
constexpr int kRounds = 5;
constexpr int kArchives = 10;
constexpr int kPicturesPerArchive = 180;
constexpr int kTablesPerArchive = 45;
constexpr size_t kFileBytes = 50'000;

std::string Noise(std::mt19937& random, unsigned alphabet) {
  std::string bytes(kFileBytes, 0);
  // An alphabet of 256 uses all byte values, which leaves deflate nothing to gain. One of 8
  // carries 3 bits in each byte, so a table can shrink to about 3/8.
  for (char& byte : bytes) byte = static_cast<char>(random() % alphabet);
  return bytes;
}

// Pictures do not shrink; tables do, to under a half. Together they make 10 MB.
support::ZipEntries Resources(int archive) {
  // Seeded by its number, an archive has the same contents on each run, and other contents than
  // its neighbours.
  std::mt19937 random(archive);
  support::ZipEntries entries;
  for (int i = 0; i < kPicturesPerArchive; ++i) {
    entries.emplace_back(fmt::format("resources/{}/{}.png", archive, i), Noise(random, 256));
  }
  for (int i = 0; i < kTablesPerArchive; ++i) {
    entries.emplace_back(fmt::format("resources/{}/{}.csv", archive, i), Noise(random, 8));
  }
  return entries;
}

class Update : public support::ResourceTest {
 protected:
  void SetUp() override {
    for (int archive = 0; archive < kArchives; ++archive) {
      support::WriteZip(host_ / fmt::format("{}.zip", archive), Resources(archive));
    }
    server_.emplace(standins::ServerOptions{.archive_directory = host_.path()});
    ca_file_ = server_->WriteCaFile(host_.path());
    // Both sides have to accept the development server's certificate: HttpClient is told of the CA
    // file here, curl by --cacert.
    engine::HttpClient::SetCaFile(ca_file_);
    server_->EditBackend([this](const standins::Backend& backend) {
      // Both sides work from this one list, so they fetch the same archives.
      for (const std::string& url : backend.archive_urls) files_.push_back(URL_FILE_INFO::At(url));
    });
  }

  // Both sides fill the writable directory, which is also the working directory.
  double Time(const Work& update) {
    // The clock covers the update alone, not the counting and clearing below.
    const double milliseconds = WallMilliseconds(update);
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Writable("resources"))) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // 50,000 bytes x 10 archives x 225 files makes 112,500,000 unpacked. Curl's archives lie
    // outside `resources` and are not counted.
    EXPECT_EQ(bytes, kFileBytes * kArchives * (kPicturesPerArchive + kTablesPerArchive));
    // The next turn must start from an empty directory, or files left here could stand in for its
    // own.
    for (const auto& entry : fs::directory_iterator(Writable())) fs::remove_all(entry);
    return milliseconds;
  }

  void WithTheDownloader() {
    const SvClientUserDataManager settings;
    // Declared before the storer, so it outlives the storer whose callbacks refer to it. It takes
    // one outcome: a second set_value would throw.
    std::promise<bool> outcome;
    FileStorer storer;
    storer.SetCallbacks({.complete = [&] { outcome.set_value(true); },
                         .failed = [&](DownloadFailure) { outcome.set_value(false); }});
    storer.SaveFileList(files_);
    EXPECT_TRUE(outcome.get_future().get());
  }

  void WithCurlAndUnzip() {
    std::vector<std::string> curl{"curl",     "--silent", "--fail",
                                  "--cacert", ca_file_,   "--remote-name-all"};
    for (const URL_FILE_INFO& file : files_) curl.push_back(file.address);
    RunProcess(curl);
    for (const URL_FILE_INFO& file : files_) RunProcess({"unzip", "-q", file.name});
  }

 private:
  // Declared before the server, so the directory it serves from is removed after the server is
  // gone.
  support::TemporaryDirectory host_;
  std::optional<standins::DevServer> server_;
  std::string ca_file_;
  std::vector<URL_FILE_INFO> files_;
};

TEST_F(Update, update) {
  // With the warm-up, each side downloads everything six times, and five of those count.
  const Side ours = [this] { return Time([this] { WithTheDownloader(); }); };
  const Side theirs = [this] { return Time([this] { WithCurlAndUnzip(); }); };
  Report(Compare("100 MB", kRounds, ours, theirs), kLimit);
}

}  // namespace
}  // namespace benchmarks
