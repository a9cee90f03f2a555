// The libraries that the game loads only when it first needs them cannot be loaded: what the player
// is left with is what a missing library gave when the game was linked to them.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/backend/MixerAudioDevice.h"
#include "engine/text/TextEngine.h"
#include "support/Paths.h"

namespace {

// Each case runs in a new process of this program, whose loader looks first in a folder where the
// library has a stand-in that cannot be loaded.
class UnloadableLibraryTest : public testing::Test {
 protected:
  UnloadableLibraryTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  ~UnloadableLibraryTest() override { unsetenv("LD_LIBRARY_PATH"); }

  static void LookFirstIn(const std::string& folder) {
    setenv("LD_LIBRARY_PATH", (support::BuildDirectory() + "/unloadable/" + folder).c_str(), 1);
  }
};

constexpr char kWhy[] = "libsarvoth_nowhere.so: cannot open shared object file";

TEST_F(UnloadableLibraryTest, WithoutTheSoundLibraryTheGameIsSilentAndSaysWhy) {
  LookFirstIn("sound");
  EXPECT_EXIT(std::_Exit(engine::OpenMixerAudioDevice() ? EXIT_FAILURE : EXIT_SUCCESS),
              testing::ExitedWithCode(EXIT_SUCCESS), std::string("No sound: ") + kWhy);
}

TEST_F(UnloadableLibraryTest, WithoutTheTextLibrariesTheGameEndsAndSaysWhy) {
  LookFirstIn("text");
  EXPECT_DEATH(engine::TextEngine().Measure("Sarvoth", {.size = 20}),
               std::string("libpangocairo-1.0.so.0 cannot be loaded: ") + kWhy);
}

}  // namespace
