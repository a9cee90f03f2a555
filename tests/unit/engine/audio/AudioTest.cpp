/*
 * Checks the static Audio front with no device, with the real mixer and with a device that only
 * records. Requests made while there is no device are remembered and handed to the next one. Since
 * this state is shared by the whole process, the later tests let go of their device at the end.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "support/Paths.h"

namespace engine {
namespace {

TEST(AudioTest, WithoutASoundDeviceThereIsSilence) {
  // SDL reads this variable when it opens audio, so it must be set first. An unknown driver makes
  // opening fail, and the calls below have to cope with a null device.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const std::shared_ptr<AudioDevice> device = OpenMixerAudioDevice();
  EXPECT_EQ(device, nullptr);
  Audio::SetDevice(device);
  Audio::PlayMusic("any.wav", true);
  Audio::Shutdown();
}

TEST(AudioTest, TheMixerPlaysThePacksSoundsAcrossARestartAndWarnsOfBadFiles) {
  // SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const support::TemporaryDirectory profile;
  const std::string pack = support::BuildDirectory() + "/pack/";
  FileSystem::SetRoots(pack + "packaged", profile.path());
  FileSystem::SetSearchPaths({pack + "download", profile.path()});
  ASSERT_TRUE(FileSystem::WriteAtomically(profile / "noise.wav", "not a sound"));
  std::vector<std::string> lines;
  // The sink writes to a local vector, so the usual one must be put back before the test returns.
  const Log::Sink usual =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

  // As the launcher opens it, on a thread of its own.
  Audio::SetDevice(OpenMixerAudioDeviceInBackground().get());
  // The device is set once but used in both rounds, so a shutdown must leave it able to play
  // again. The bad file warns once per round, and the pack's own sounds log nothing.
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

TEST(AudioTest, ADeviceThatComesLateIsToldWhatWasAskedOfTheSilence) {
  Audio::SetMusicVolume(0.25f);
  // Volumes are limited to 1, which is what the late device is told.
  Audio::SetEffectsVolume(2);
  Audio::PauseAllEffects();
  Audio::PlayMusic("title.wav", true);
  const auto late = std::make_shared<RecordingAudioDevice>();
  Audio::SetDevice(late);
  EXPECT_EQ(late->music, "title.wav");
  EXPECT_EQ(late->music_volume, 0.25f);
  EXPECT_EQ(late->effects_volume, 1);
  EXPECT_TRUE(late->effects_paused);
  EXPECT_FALSE(late->music_paused);

  // Music that was stopped is not played, and a host that lets go of sound ends what was asked.
  Audio::SetDevice(nullptr);
  // Neither the pause nor the stopped music may reach the next device: setting a null device again
  // forgets them, and the volume is back at 1.
  Audio::PauseMusic();
  Audio::PlayMusic("city.wav", true);
  Audio::StopMusic();
  Audio::SetDevice(nullptr);
  const auto next = std::make_shared<RecordingAudioDevice>();
  Audio::SetDevice(next);
  EXPECT_TRUE(next->music_started.empty());
  EXPECT_EQ(next->music_volume, 1);
  EXPECT_FALSE(next->music_paused || next->effects_paused);
  Audio::SetDevice(nullptr);
}

}  // namespace
}  // namespace engine
