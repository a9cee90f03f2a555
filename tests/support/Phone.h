// The device that a journey is played on: a fresh profile, an offscreen screen, a silent speaker
// and a clock that moves one frame at a time, with the development server at the other end.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/platform/ManualClock.h"
#include "standins/desktop/Host.h"
#include "standins/desktop/LocalWorld.h"
#include "support/Paths.h"

namespace support {

class Phone {
 public:
  static constexpr std::chrono::microseconds kFrameTime{16'667};

  explicit Phone(standins::ServerOptions server_options = {});
  ~Phone();

  standins::DevServer& server() { return world_->server(); }
  engine::ManualClock& clock() { return *clock_; }
  engine::RecordingAudioDevice& speaker() { return *speaker_; }
  // The engine's message boxes that the game has shown, title and text, from the first.
  using MessageBox = std::pair<std::string, std::string>;
  const std::vector<MessageBox>& message_boxes() const { return message_boxes_; }
  const std::string& profile() const { return lent_profile_ ? *lent_profile_ : profile_->path(); }

  // These count from the next launch.
  void SetScreenSize(engine::Size pixels);
  void SetCaFile(std::string path) { ca_file_ = std::move(path); }
  // Forgets the profile: another phone, as far as the game and the server can tell.
  void Wipe();
  // Plays on a profile that outlives the phone, such as an earlier process's.
  void LendProfile(std::string directory) { lent_profile_ = std::move(directory); }
  // Puts the downloadable resources into the profile, as a finished update leaves them: of the
  // server's version, or of an older one that the server will update.
  void InstallResources(std::optional<int> version = std::nullopt);

  void Launch();
  // As when the system ends the app. Also happens by itself once the game has ended the engine.
  void Quit();
  bool IsRunning() const { return host_.has_value(); }
  void EnterBackground() { Send(engine::MinimizeEvent{}); }
  void EnterForeground() { Send(engine::RestoreEvent{}); }
  void LoseGraphicsContext();

  void Send(const engine::WindowEvent& event);
  // One frame of logic, after the server and the Java side have answered all they are going to.
  void Step();
  // Whether a request, a scene transition or some input is under way. A stalled request is not.
  bool IsBusy();
  engine::Image Capture();

 private:
  void AwaitServer();

  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<engine::RecordingAudioDevice> speaker_ =
      std::make_shared<engine::RecordingAudioDevice>();
  std::optional<TemporaryDirectory> profile_{std::in_place};
  std::optional<std::string> lent_profile_;
  std::optional<standins::LocalWorld> world_;
  std::string ca_file_;
  engine::Size screen_size_{720, 1280};
  std::vector<MessageBox> message_boxes_;
  std::unique_ptr<engine::Window> window_;
  std::optional<standins::Host> host_;
};

}  // namespace support
