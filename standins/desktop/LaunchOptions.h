// The launcher's command line.
// None of it reaches the library, which has no options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/backend/Window.h"
#include "engine/core/Geometry.h"

namespace standins {

inline constexpr char kUsage[] = R"(Usage: ./run [OPTION]...
Plays Sarvoth in a window, against a development server on this machine.

  --profile DIR    where the game keeps its settings, keys and downloads
                   (default: $XDG_DATA_HOME/sarvoth)
  --size WxH       the window's size in pixels (default: 720x1280); a window taller or wider
                   than the screen is shrunk, in proportion, to fit it
  --resources DIR  another packaged root, whose Common/FZConfig.plist names the servers;
                   no development server starts
  --verbose        log every step of the game too: textures, touches, calls, settings
  --help           show this text

The mouse is a finger, the wheel or a Ctrl-drag is a pinch, and Escape is the back key.
Minimising the window sends the game to the background.
)";

struct LaunchOptions {
  std::string profile;
  std::optional<engine::Size> size;
  std::string resources;
  bool verbose = false;
  bool help = false;
};

// Throws std::runtime_error, with one line for the user.
LaunchOptions ParseLaunchOptions(std::span<const std::string_view> arguments);

// The window the options ask for. Given or not, its size never exceeds the screen.
engine::WindowOptions LaunchWindowOptions(const LaunchOptions& options);

}  // namespace standins
