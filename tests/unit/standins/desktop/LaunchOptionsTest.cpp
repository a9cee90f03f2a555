/*
 * Checks how command-line arguments and the environment become launch options, how those become
 * window options, and which message a bad argument raises. The tests set the variables they rely
 * on, because setenv changes the whole process and outlasts a test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "standins/desktop/LaunchOptions.h"

namespace standins {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(LaunchOptions, TheProfileFollowsTheDataHomeUnlessItIsGiven) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(ParseLaunchOptions({}).profile, "/home/ann/.local/share/sarvoth");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(ParseLaunchOptions({}).profile, "/data/sarvoth");

  const LaunchOptions given = ParseLaunchOptions(Arguments{"--size", "360x640", "--profile", "p"});
  EXPECT_EQ(given.profile, "p");
  EXPECT_EQ(given.size, engine::Size(360, 640));
}

TEST(LaunchOptions, TheWindowFitsTheScreenWhetherItsSizeIsGivenOrNot) {
  setenv("HOME", "/home/ann", 1);
  const engine::WindowOptions usual = LaunchWindowOptions(ParseLaunchOptions({}));
  EXPECT_EQ(usual.size, engine::Size(720, 1280));
  EXPECT_TRUE(usual.fit_desktop);
  // This is the same size as the default, so the two results can differ only through the option
  // having been given.
  const engine::WindowOptions given =
      LaunchWindowOptions(ParseLaunchOptions(Arguments{"--size", "720x1280"}));
  EXPECT_EQ(given.size, engine::Size(720, 1280));
  EXPECT_TRUE(given.fit_desktop);
}

TEST(LaunchOptions, ABadOptionIsNamed) {
  // A size needs two parts, neither may be zero, and nothing may follow the second: 360x640px is
  // refused rather than read as 360x640. Only a part of each message is compared.
  const std::pair<Arguments, const char*> cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--profile"}, "--profile needs a value"},
      {{"--resources", ""}, "--resources needs a value"},
      {{"--size", "720"}, "not '720'"},
      {{"--size", "0x640"}, "not '0x640'"},
      {{"--size", "360x640px"}, "not '360x640px'"},
  };
  for (const auto& [arguments, message] : cases) {
    EXPECT_THAT([&] { ParseLaunchOptions(arguments); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace standins
