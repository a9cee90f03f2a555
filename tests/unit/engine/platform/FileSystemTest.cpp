/*
 * Checks file lookup, atomic writing and the settings store, all inside a temporary directory. The
 * fixture makes `app` and `profile` there the FileSystem roots, and the settings file lands in
 * `profile`. FileSystem and StoredSettings are both used through static calls, so tests call
 * PurgeCache or Shutdown to make a later read go back to the disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredSettings.h"
#include "support/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() { FileSystem::SetRoots(root / "app", root / "profile"); }

  void Write(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(FileSystem::WriteAtomically(root / name, bytes));
  }
  auto CountFiles(const std::string& folder) {
    return std::distance(fs::directory_iterator(root / folder), {});
  }

  support::TemporaryDirectory root;
};

TEST_F(FileSystemTest, TheFirstSearchPathThatHasTheFileWins) {
  Write("app/a.txt", "packaged");
  Write("app/EN/a.txt", "english");
  EXPECT_EQ(FileSystem::Read("a.txt"), "packaged");

  FileSystem::SetSearchPaths({root / "profile", "EN"});
  // An absolute path stays as it is, a relative one is taken under the app root, and the app root
  // itself comes last.
  EXPECT_THAT(FileSystem::GetSearchPaths(),
              testing::ElementsAre(root / "profile/", root / "app/EN/", root / "app/"));
  // `profile` holds no a.txt yet, so the search falls through to EN, and the packaged file found
  // before the change is not used.
  EXPECT_EQ(FileSystem::Read("a.txt"), "english");

  Write("profile/a.txt", "downloaded");
  FileSystem::PurgeCache();
  EXPECT_EQ(FileSystem::Read("a.txt"), "downloaded");
  EXPECT_TRUE(FileSystem::Remove(root / "profile/a.txt"));
  EXPECT_EQ(FileSystem::Read("a.txt"), "english");
}

TEST_F(FileSystemTest, AMissIsNotRememberedAndADirectoryIsNotAFile) {
  EXPECT_EQ(FileSystem::Read("late/empty"), std::nullopt);
  Write("app/late/empty", "");
  EXPECT_EQ(FileSystem::Read("late/empty"), "");
  EXPECT_FALSE(FileSystem::Exists("late"));
  EXPECT_FALSE(FileSystem::Exists(""));
}

TEST_F(FileSystemTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
  Write("profile/taken/inside", "x");
  EXPECT_FALSE(FileSystem::WriteAtomically(root / "profile/taken", "y"));
  EXPECT_FALSE(FileSystem::WriteAtomically(root / "profile/taken/inside/deeper", "y"));
  // Counts the direct entries of `profile`: there is just `taken`, so no temporary file stayed
  // beside it.
  EXPECT_EQ(CountFiles("profile"), 1);
}

TEST_F(FileSystemTest, StoredSettingsSurviveARestartInAPrivateFileThatIsReplacedWhole) {
  const std::string file = root / "profile/" + std::string(StoredSettings::kFileName);
  const std::string token = " <a&b>\n\"한\" ";
  StoredSettings::SetString("token", "old");
  ASSERT_TRUE(StoredSettings::Flush());
  // With the mode widened here, the owner-only mode found at the end must have been set
  // afterwards.
  fs::permissions(file, fs::perms::all);
  // The link keeps the first file's contents reachable: had Flush rewritten that file in place,
  // `before` would hold the new token instead of `old`.
  fs::create_hard_link(file, root / "before");

  StoredSettings::SetString("token", token);
  StoredSettings::SetString("empty", "");
  StoredSettings::SetBool("push", false);
  ASSERT_TRUE(StoredSettings::Flush());
  StoredSettings::SetString("token", "never flushed");
  StoredSettings::Shutdown();

  EXPECT_EQ(StoredSettings::GetString("token"), token);
  EXPECT_EQ(StoredSettings::GetString("empty", "fallback"), "");
  EXPECT_FALSE(StoredSettings::GetBool("push", true));
  EXPECT_TRUE(StoredSettings::GetBool("absent", true));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(*FileSystem::Read(root / "before"), testing::HasSubstr("old"));
  EXPECT_EQ(CountFiles("profile"), 2);  // With the last good copy.
}

TEST_F(FileSystemTest, DamagedStoredSettingsGiveTheLastGoodCopyOrElseTheDefaults) {
  const std::string file = "profile/" + std::string(StoredSettings::kFileName);
  const std::string copy = "profile/" + std::string(StoredSettings::kLastGoodFileName);
  // Empty, half, garbage.
  const auto damages = [](const std::string& whole) {
    return std::vector<std::string>{"", whole.substr(0, whole.size() / 2), "\x89PNG\r\n\xff"};
  };
  // No last good copy exists at this point, so each damage ends in the caller's default.
  for (const std::string& damage : damages("<plist><dict><key>token</key></dict></plist>")) {
    Write(file, damage);
    StoredSettings::Shutdown();
    EXPECT_EQ(StoredSettings::GetString("token", "none"), "none");
  }

  // A guest who has played one session has saved once.
  fs::remove(root / file);
  StoredSettings::SetString("token", "guest");
  ASSERT_TRUE(StoredSettings::Flush());
  // The good contents are read once, before the loop overwrites the file.
  for (const std::string& damage : damages(*FileSystem::Read(root / file))) {
    Write(file, damage);
    StoredSettings::Shutdown();
    EXPECT_EQ(StoredSettings::GetString("token", "none"), "guest") << damage;
  }
  // A damaged file never becomes the last good copy, and a damaged copy is not read.
  StoredSettings::SetString("push", "on");
  // The file on disk is still garbage here and the values came from the copy; the flush must write
  // `guest` and `on` without taking that garbage as the copy.
  ASSERT_TRUE(StoredSettings::Flush());
  Write(file, "");
  StoredSettings::Shutdown();
  EXPECT_EQ(StoredSettings::GetString("push", "none"), "on");
  Write(copy, "garbage");
  StoredSettings::Shutdown();
  EXPECT_EQ(StoredSettings::GetString("token", "none"), "none");
  StoredSettings::Shutdown();
}

}  // namespace
}  // namespace engine
