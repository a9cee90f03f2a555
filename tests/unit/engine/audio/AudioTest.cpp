#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "support/Paths.h"

namespace engine {
namespace {

TEST(AudioTest, WithoutASoundDeviceThereIsSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const std::shared_ptr<AudioDevice> device = OpenMixerAudioDevice();
  EXPECT_EQ(device, nullptr);
  Audio::SetDevice(device);
  Audio::PlayMusic("any.wav", true);
  Audio::Shutdown();
}

TEST(AudioTest, TheMixerPlaysThePacksSoundsAcrossARestartAndWarnsOfBadFiles) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const support::TemporaryDirectory profile;
  const std::string pack = support::BuildDirectory() + "/pack/";
  FileSystem::SetRoots(pack + "packaged", profile.path());
  FileSystem::SetSearchPaths({pack + "download", profile.path()});
  ASSERT_TRUE(FileSystem::WriteAtomically(profile / "noise.wav", "not a sound"));
  std::vector<std::string> lines;
  const Log::Sink usual =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

  Audio::SetDevice(OpenMixerAudioDevice());
  for (int launch = 0; launch < 2; ++launch) {
    Audio::PlayMusic("Sound/BGM/BGM_World.wav", true);
    Audio::PlayEffect("Sound/Effect/Positive.wav");
    Audio::PlayEffect("noise.wav");
    Audio::Shutdown();
  }
  Audio::SetDevice(nullptr);
  Log::SetSink(usual);
  const auto warning = testing::StartsWith("Cannot load noise.wav");
  EXPECT_THAT(lines, testing::ElementsAre(warning, warning));
}

}  // namespace
}  // namespace engine
