#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "standins/desktop/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using standins::TemporaryDirectory;

std::string Inside(const std::string& path) { return fs::path(path).parent_path().string(); }

// What `work` returns in a forked child that then ends abruptly, without its destructors.
std::string InAChildThatEndsAbruptly(const std::function<std::string()>& work) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string said = work();
    [[maybe_unused]] const auto written = ::write(pipe[1], said.data(), said.size());
    std::_Exit(0);
  }
  ::close(pipe[1]);
  std::array<char, 512> heard{};
  const auto length = ::read(pipe[0], heard.data(), heard.size());
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  return length > 0 ? std::string(heard.data(), static_cast<size_t>(length)) : std::string();
}

// A child that ends without its destructors, or is killed, leaves its folder in the one that this
// process deletes as it exits, and a program that it starts puts its folders there too.
TEST(TemporaryDirectory, AChildsFoldersLieInTheFolderOfTheFirstProcess) {
  const TemporaryDirectory own;
  const std::string shared = Inside(own.path());
  EXPECT_NE(fs::path(shared), fs::temp_directory_path());

  const std::string left = InAChildThatEndsAbruptly([] { return TemporaryDirectory().path(); });
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(Inside(left), shared);

  const std::unique_ptr<FILE, int (*)(FILE*)> started(
      ::popen("printenv SARVOTH_TEMPORARY_FOLDER", "r"), ::pclose);
  ASSERT_TRUE(started);
  std::array<char, 512> told{};
  ASSERT_TRUE(std::fgets(told.data(), told.size(), started.get()));
  EXPECT_EQ(std::string(told.data()), shared + "\n");
}

TEST(TemporaryDirectory, GoesWithItsObjectOrBeforeAnAbruptEnd) {
  std::string path;
  {
    const TemporaryDirectory folder;
    path = folder.path();
    EXPECT_TRUE(fs::is_empty(path));
  }
  EXPECT_FALSE(fs::exists(path));

  // A child about to end abruptly deletes its own folders, and leaves its parent's.
  const TemporaryDirectory own;
  const std::string made = InAChildThatEndsAbruptly([] {
    const auto folder = std::make_unique<TemporaryDirectory>();
    standins::RemoveTemporaryDirectories();
    return folder->path();
  });
  ASSERT_FALSE(made.empty());
  EXPECT_FALSE(fs::exists(made));
  EXPECT_TRUE(fs::is_directory(own.path()));
}

}  // namespace
