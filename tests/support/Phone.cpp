/*
 * Stands in for a device by putting its own clock, speaker and message-box hook into the engine,
 * then starting the server's world. A host and its window exist from Launch() to Quit(), and
 * profile, world and clock outlast them, so a test can relaunch on the same state. Step() moves
 * everything on: clock first, then the server's replies and the Java side, then one frame of the
 * host.
 */
#include "support/Phone.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Image.h"
#include "standins/desktop/JavaSide.h"

namespace support {

using namespace std::chrono_literals;

Phone::Phone(standins::ServerOptions server_options) {
  engine::Clock::SetSource(clock_);  // Before the server dates its account.
  engine::Audio::SetDevice(speaker_);
  engine::Device::SetHooks(
      {.show_message_box = [this](const std::string& text, const std::string& title) {
        message_boxes_.emplace_back(title, text);
      }});
  world_.emplace(std::move(server_options));
  ca_file_ = world_->ca_file();
  // The Java side lives as long as the process, and so would hear of an earlier phone.
  standins::java_side::Forget();
}

Phone::~Phone() {
  // The game ends before the world that it was launched against. The message-box hook captures
  // `this`, so it is cleared before the members go.
  Quit();
  world_.reset();
  engine::Device::SetHooks({});
  engine::Audio::SetDevice(nullptr);
  engine::Clock::SetSource(nullptr);
}

void Phone::SetScreenSize(engine::Size pixels) { screen_size_ = pixels; }

void Phone::Wipe() {
  // emplace() destroys the old directory, files included, before it makes a new one. A lent
  // directory is merely let go of and keeps its files.
  profile_.emplace();
  lent_profile_.reset();
}

void Phone::InstallResources(std::optional<int> version) {
  std::filesystem::copy(PackDirectory() + "/download", profile(),
                        std::filesystem::copy_options::recursive);
  const std::string json = fmt::format(R"({{"Client_Resource_Version":"{}"}})",
                                       version.value_or(server().resource_version()));
  // The JSON follows a four-byte length, low byte first. Just that byte is filled in, so the text
  // has to stay under 256 bytes: version 12 makes 32 bytes of JSON and the prefix 32, 0, 0, 0.
  const std::string length{static_cast<char>(json.size()), 0, 0, 0};
  if (!engine::FileSystem::WriteAtomically(profile() + "/data.cud", length + json)) {
    throw std::runtime_error("The settings could not be written");
  }
}

void Phone::Launch() {
  Quit();
  std::string error;
  window_ = engine::Window::Open({.size = screen_size_, .offscreen = true}, error);
  if (!window_) throw std::runtime_error(error);
  host_.emplace(standins::HostOptions{.packaged_root = world_->packaged_root(),
                                      .profile = profile(),
                                      .ca_file = ca_file_,
                                      .check_jni = true},
                window_->GetFrameSize());
}

void Phone::Quit() {
  if (host_) standins::java_side::Settle();
  // The host is destroyed before the window, whose GL context it has been using.
  host_.reset();
  window_.reset();
}

void Phone::LoseGraphicsContext() {
  if (!window_->RecreateContext()) throw std::runtime_error("No new GL context");
  host_->SurfaceCreated();
}

void Phone::Send(const engine::WindowEvent& event) {
  if (host_) host_->Handle(event);
}

void Phone::Step() {
  // Time passes even while no game is running.
  clock_->Advance(kFrameTime);
  if (!host_) return;
  AwaitServer();
  standins::java_side::Settle();
  host_->Step();
  if (host_->director().HasEnded()) Quit();
}

void Phone::AwaitServer() {
  engine::HttpClient* http = engine::HttpClient::Existing();
  if (!http) return;
  // Waits in slices of 2 ms, so that a server which begins to stall is noticed between them and
  // does not hang the step.
  while (!server().IsStalling() && !http->WaitForTransfers(2ms)) {
  }
}

bool Phone::IsBusy() {
  // A director that is not animating counts as idle, whatever requests or input are still pending.
  if (!host_ || !host_->director().IsAnimating()) return false;
  engine::Director& director = host_->director();
  const engine::HttpClient* http = engine::HttpClient::Existing();
  const bool awaits_reply = http && http->GetPendingCount() > 0 && !server().IsStalling();
  return awaits_reply || director.IsInTransition() || director.GetInput().HasPendingEvents();
}

// Without a running game, value() throws std::bad_optional_access.
engine::Image Phone::Capture() { return host_.value().director().Capture(); }

}  // namespace support
