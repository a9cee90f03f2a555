/*
 * Builds archives, unpacks them with ExtractZip into `out`, and compares both the result code and
 * what lies on the disk afterwards. The cases cover names, damage, a full disk, size limits and
 * cancelling. After a failure the checks expect the target's files to be as they were before the
 * call.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/FileSystem.h"
#include "engine/platform/ZipExtractor.h"
#include "support/Paths.h"
#include "support/Zip.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Files = std::map<std::string, std::string>;

class ZipExtractorTest : public ::testing::Test {
 protected:
  void Pack(const support::ZipEntries& entries, int method = Z_DEFLATED) {
    support::WriteZip(archive, entries, method);
  }

  ZipResult Extract(const ZipOptions& options = {}) {
    return ExtractZip(archive, root / "out", options);
  }

  // Everything but the archive, inside the target directory or not.
  Files Written() const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
      if (!entry.is_regular_file() || entry.path() == archive) continue;
      // A file written outside the target shows up under a name starting with `../`, so comparing
      // the map catches that too.
      files[entry.path().lexically_relative(root / "out")] =
          *FileSystem::Read(entry.path().native());
    }
    return files;
  }

  support::TemporaryDirectory root;
  // Initialised from `root`, so it must stay declared after it.
  const std::string archive = root / "pack.zip";
};

TEST_F(ZipExtractorTest, UnpacksFilesAndFoldersAndReportsProgress) {
  const std::string large(700'000, 'x');
  Pack({{"hollow/", ""}, {"a/b/large", large}, {"c\\d..e", "dos"}, {"./empty", ""}});
  std::vector<uint64_t> done;
  const auto progress = [&done](uint64_t so_far, uint64_t total) {
    done.push_back(so_far);
    // 700'000 bytes of `large` plus 3 of `dos`; the folder and the empty file add nothing.
    EXPECT_EQ(total, 700'003u);
  };
  EXPECT_EQ(Extract({.progress = progress}), ZipResult::Ok);
  // Backslashes count as separators and a leading `./` is dropped, while `..` within a longer name
  // such as `d..e` is ordinary text.
  EXPECT_TRUE(Written() == Files({{"a/b/large", large}, {"c/d..e", "dos"}, {"empty", ""}}));
  EXPECT_TRUE(std::filesystem::is_directory(root / "out/hollow"));
  EXPECT_THAT(done, ElementsAre(0, 700'000, 700'003, 700'003));
}

TEST_F(ZipExtractorTest, AnUnpackedFileHidesThePackagedOneThatWasFoundBefore) {
  FileSystem::SetRoots(root / "app", root / "out");
  FileSystem::SetSearchPaths({root / "out"});
  ASSERT_TRUE(FileSystem::WriteAtomically(root / "app/table", "old"));
  // This read finds the packaged file first; the extraction must make the later search look again,
  // as the test purges no cache itself.
  EXPECT_EQ(FileSystem::Read("table"), "old");
  Pack({{"table", "new"}});
  EXPECT_EQ(Extract(), ZipResult::Ok);
  EXPECT_EQ(FileSystem::Read("table"), "new");
}

TEST_F(ZipExtractorTest, OneUnsafeNameFailsTheArchiveBeforeAnythingIsWritten) {
  const ZipOptions options{.accept = [](std::string_view name) { return name != "secret.key"; }};
  // The two prefixed forms of `secret.key` differ from the string that `accept` compares with, so
  // they are refused only if the name is tidied before the callback sees it.
  for (const std::string& name : std::vector<std::string>{
           "../x", "..\\x", "a/../../x", "a\\..\\x", "a/..", root / "x", "\\x", "C:\\x",
           "secret.key", ".//secret.key", ".\\secret.key", ".unpacking/x", ".unpacking"}) {
    // `fine` comes first, so an extractor that checked each name only on reaching it would already
    // have written a file.
    Pack({{"fine", "1"}, {name, "2"}});
    EXPECT_EQ(Extract(options), ZipResult::UnsafeName) << name;
    EXPECT_THAT(Written(), IsEmpty()) << name;
  }
}

// Nothing of an archive that fails is installed, not even the entries before the one that failed.
TEST_F(ZipExtractorTest, AnArchiveThatFailsPartWayLeavesTheInstalledFilesAsTheyWere) {
  ASSERT_TRUE(FileSystem::WriteAtomically(root / "out/a/first", "old"));
  ASSERT_TRUE(FileSystem::WriteAtomically(root / "out/table", "old"));
  // Stored without compression, PAYLOAD appears as plain bytes in the archive; changing its first
  // letter breaks that entry's checksum while the two entries before it stay good.
  Pack({{"a/first", "new"}, {"a/added", "new"}, {"table", "PAYLOAD"}}, /*method=*/0);
  std::string bytes = *FileSystem::Read(archive);
  bytes[bytes.find("PAYLOAD")] = 'B';
  ASSERT_TRUE(FileSystem::WriteAtomically(archive, bytes));
  EXPECT_EQ(Extract(), ZipResult::Damaged);
  EXPECT_THAT(Written(), ElementsAre(Pair("a/first", "old"), Pair("table", "old")));

  // What a killed unpacking left is cleared away by the next, which installs the lot.
  ASSERT_TRUE(FileSystem::WriteAtomically(root / "out/.unpacking/a/first", "half"));
  // The name packed twice ends up with the later contents, `newer`.
  Pack({{"a/first", "new"}, {"table", "new"}, {"a/first", "newer"}});
  EXPECT_EQ(Extract(), ZipResult::Ok);
  EXPECT_THAT(Written(), ElementsAre(Pair("a/first", "newer"), Pair("table", "new")));
  EXPECT_FALSE(std::filesystem::exists(root / "out/.unpacking"));
}

TEST_F(ZipExtractorTest, WhatIsNotAWholeArchiveCannotBeOpened) {
  EXPECT_EQ(Extract(), ZipResult::CannotOpen);
  Pack({{"a", "1"}});
  // A ZIP's central directory lies at the end, so the first half lacks it.
  std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
  EXPECT_EQ(Extract(), ZipResult::CannotOpen);
}

TEST_F(ZipExtractorTest, AFullDiskFailsTheArchive) {
  Pack({{"large", std::string(3'000'000, 'x')}});
  // By default this signal kills a process that writes past its file size limit; ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, to 100'000 bytes below the unpacked size, so the usual one can be
  // restored.
  const rlimit small{2'900'000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const ZipResult result = Extract();
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(result, ZipResult::NoRoom);
  EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(ZipExtractorTest, AnArchiveThatUnpacksToMoreThanItMayIsRefusedAndLeavesNothing) {
  constexpr uint64_t kMiB = 1 << 20;
  struct Case {
    const char* what;
    uint64_t unpacked, declared, limit;
    ZipResult result;
  };
  const Case cases[] = {
      {"just under the limit", 8 * kMiB, 8 * kMiB, 8 * kMiB, ZipResult::Ok},
      {"just over the limit", 8 * kMiB + 1, 8 * kMiB + 1, 8 * kMiB, ZipResult::TooLarge},
      {"a byte more than the entry declares", kMiB + 1, kMiB, kMaxUnpackedBytes,
       ZipResult::Damaged},
      {"a bomb", 2000 * kMiB, 2000 * kMiB, kMaxUnpackedBytes, ZipResult::TooLarge},
  };
  for (const Case& test : cases) {
    std::filesystem::remove_all(root / "out");
    std::filesystem::remove(archive);
    support::WriteZipBomb(archive, test.unpacked, test.declared);
    EXPECT_EQ(Extract({.max_unpacked_bytes = test.limit}), test.result) << test.what;
    if (test.result == ZipResult::Ok) {
      EXPECT_EQ(std::filesystem::file_size(root / "out/zeros"), test.unpacked) << test.what;
    } else {
      EXPECT_THAT(Written(), IsEmpty()) << test.what;
    }
  }
  // A bomb that lies about its size unpacks no more than it declares, and then fails.
  std::filesystem::remove(archive);
  // The declared 1 MiB is within the default limit, so the outcome is Damaged and not TooLarge.
  support::WriteZipBomb(archive, 2000 * kMiB, kMiB);
  EXPECT_EQ(Extract(), ZipResult::Damaged);
  EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(ZipExtractorTest, StopsWhenCancelled) {
  Pack({{"first", "1"}, {"second", "2"}});
  std::stop_source stop;
  // The first progress report requests the stop, so the cancellation arrives while the extraction
  // is under way.
  EXPECT_EQ(Extract({.stop = stop.get_token(), .progress = [&](auto...) { stop.request_stop(); }}),
            ZipResult::Cancelled);
  EXPECT_THAT(Written(), IsEmpty());
}

}  // namespace
}  // namespace engine
