/*
 * Turns the command line into LaunchOptions and then into window options. Arguments are read from
 * left to right, a repeated option overwrites its earlier value, and the first bad one throws a
 * message for the user. The default profile is worked out only after the loop.
 */
#include "standins/desktop/LaunchOptions.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace standins {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  // Requires the number to fill the whole text, so "720px" and an empty side are refused.
  const bool is_number = error == std::errc() && end == text.end();
  if (!is_number || side < kSmallestSide || side > kLargestSide) return std::nullopt;
  return side;
}

engine::Size ParseSize(std::string_view text) {
  // Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails on "1280x2".
  if (const size_t x = text.find('x'); x != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, x));
    const std::optional<int> height = ParseSide(text.substr(x + 1));
    if (width && height) return {*width, *height};
  }
  throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, not '{}'",
                                       kSmallestSide, kLargestSide, text));
}

std::string DefaultProfile() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME counts as unset and falls through to HOME.
  if (data_home && *data_home) return fmt::format("{}/sarvoth", data_home);
  if (const char* home = std::getenv("HOME")) return fmt::format("{}/.local/share/sarvoth", home);
  throw std::runtime_error("HOME is not set: give --profile DIR");
}

}  // namespace

LaunchOptions ParseLaunchOptions(std::span<const std::string_view> arguments) {
  LaunchOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    const auto value = [&] {
      // Advances the loop's own index, so the value is not read again as an option. An empty value
      // is refused.
      if (++i < arguments.size() && !arguments[i].empty()) return arguments[i];
      throw std::runtime_error(fmt::format("{} needs a value", option));
    };
    // Returns fresh options at once, so later arguments go unchecked and HOME is not needed.
    if (option == "--help") return {.help = true};
    if (option == "--profile") {
      options.profile = value();
    } else if (option == "--size") {
      options.size = ParseSize(value());
    } else if (option == "--resources") {
      options.resources = value();
    } else if (option == "--verbose") {
      options.verbose = true;
    } else {
      throw std::runtime_error(fmt::format("unknown option '{}' (try --help)", option));
    }
  }
  // With --profile given, neither environment variable has to exist.
  if (options.profile.empty()) options.profile = DefaultProfile();
  return options;
}

engine::WindowOptions LaunchWindowOptions(const LaunchOptions& options) {
  engine::WindowOptions window{.title = "Sarvoth", .fit_desktop = true};
  // Without --size, the window keeps the default size of WindowOptions.
  if (options.size) window.size = *options.size;
  return window;
}

}  // namespace standins
