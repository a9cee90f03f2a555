// The desktop launcher: opens the window, starts the stand-ins and runs the frame loop.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "standins/desktop/Host.h"
#include "standins/desktop/JavaSide.h"
#include "standins/desktop/LaunchOptions.h"
#include "standins/desktop/LocalWorld.h"
#include "standins/desktop/ServerPorts.h"
#include "standins/desktop/TutorialMemory.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

void PostStartNotice(Account& account) {
  MsgNoticeBanner& notice = account.setting.url_setting.notice_banners.emplace_back();
  notice.banner_id = "welcome";
  notice.banner_img = "https://example.org/news/welcome.png";
  notice.banner_link = "https://example.org/news";
  notice.is_banner_on = true;
}

// A profile made on an earlier run knows the server by its ports, so the server takes no others.
void StartLocalWorld(std::optional<LocalWorld>& world, const std::string& profile) {
  StartOnProfilePorts(profile, [&](int first_port) {
    world.emplace(ServerOptions{.demo = {.tutorial = NeedsTutorial(profile)},
                                .server_names = {"Dawnreach", "Emberfall"},
                                .first_port = first_port});
  });
}

std::unique_ptr<engine::Window> OpenWindow(const LaunchOptions& options) {
  std::string error;
  auto window = engine::Window::Open(LaunchWindowOptions(options), error);
  if (!window) throw std::runtime_error(error);
  return window;
}

std::string PrepareProfile(const std::string& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error || access(directory.c_str(), W_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot write to the profile '{}'", directory));
  }
  return fs::canonical(directory);
}

std::string CheckResources(const std::string& directory) {
  if (!fs::exists(directory + "/Common/FZConfig.plist")) {
    throw std::runtime_error(fmt::format("'{}' has no Common/FZConfig.plist", directory));
  }
  return fs::canonical(directory);
}

// Title and text of each.
using MessageBoxes = std::vector<std::pair<std::string, std::string>>;

std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// Opens the sound device once the first frame is on the screen, and hands it to the game on the
// first frame after it has opened. Nothing needs sound before the title, a sound server can be slow
// to answer, and while the device's thread loads the sound libraries, no other thread of the launch
// can load or look up anything. The message boxes that the game asks for are shown after the frame
// that asked, so that the game never waits for the player inside one of its steps.
void RunFrames(engine::Window& window, Host& host, MessageBoxes& boxes) {
  using Time = std::chrono::steady_clock;
  engine::Director& director = host.director();
  std::future<std::shared_ptr<engine::AudioDevice>> audio;
  bool audio_asked = false;
  Time::time_point due = Time::now();
  while (!director.HasEnded()) {
    if (audio.valid() && audio.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      engine::Audio::SetDevice(audio.get());
    }
    for (const engine::WindowEvent& event : window.PollEvents()) host.Handle(event);
    host.Step();
    if (director.IsAnimating()) {
      director.Draw();
      window.Present();
    }
    for (const auto& [title, text] : std::exchange(boxes, {})) window.ShowMessageBox(title, text);
    if (!std::exchange(audio_asked, true)) audio = engine::OpenMixerAudioDeviceInBackground();
    // The game counts much of its time in frames, so a faster display must not make more of them.
    const std::chrono::duration<double> interval(director.GetAnimationInterval());
    due = std::max(due + std::chrono::duration_cast<Time::duration>(interval), Time::now());
    std::this_thread::sleep_until(due);
  }
}

void Play(const LaunchOptions& options) {
  if (options.verbose) engine::Log::SetLevel(engine::LogLevel::Debug);
  HostOptions host_options{.opens_pages = true};
  if (!options.resources.empty()) host_options.packaged_root = CheckResources(options.resources);
  // The Java machine sets the process's locale from the environment as it starts. Set here first,
  // before another thread runs, the window never reads a locale that changes under it.
  std::setlocale(LC_ALL, "");
  // The two slow steps of a start, the Java machine and the GL context, need nothing of each other.
  java_side::StartAhead(host_options.check_jni);
  const std::unique_ptr<engine::Window> window = OpenWindow(options);
  host_options.profile = PrepareProfile(options.profile);

  std::optional<LocalWorld> world;
  if (options.resources.empty()) {
    StartLocalWorld(world, host_options.profile);
    world->server().Edit(PostStartNotice);
    host_options.packaged_root = world->packaged_root();
    host_options.ca_file = world->ca_file();
  }

  MessageBoxes boxes;
  engine::Device::SetHooks(
      {.show_message_box = [&boxes](const std::string& text,
                                    const std::string& title) { boxes.emplace_back(title, text); },
       .locale = UserLocale});
  {
    Host host(host_options, window->GetFrameSize());
    RunFrames(*window, host, boxes);
  }
  engine::Device::SetHooks({});
  engine::Audio::SetDevice(nullptr);
  if (world) RememberTutorial(host_options.profile, world->server());
}

}  // namespace
}  // namespace standins

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const standins::LaunchOptions options = standins::ParseLaunchOptions(arguments);
    if (options.help) {
      fmt::print("{}", standins::kUsage);
    } else {
      standins::Play(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sarvoth: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
