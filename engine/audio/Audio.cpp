#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::shared_ptr<AudioDevice> g_device;

AudioDevice& Output() {
  static AudioDevice silence;
  return g_device ? *g_device : silence;
}

}  // namespace

void Audio::SetDevice(std::shared_ptr<AudioDevice> device) { g_device = std::move(device); }

// Music is streamed, so finding its file is all that can be done ahead.
void Audio::PreloadMusic(const std::string& file) { FileSystem::Resolve(file); }
void Audio::PlayMusic(const std::string& file, bool loop) { Output().PlayMusic(file, loop); }
void Audio::StopMusic() { Output().StopMusic(); }
void Audio::PauseMusic() { Output().SetMusicPaused(true); }
void Audio::ResumeMusic() { Output().SetMusicPaused(false); }
void Audio::SetMusicVolume(float volume) { Output().SetMusicVolume(std::clamp(volume, 0.f, 1.f)); }

void Audio::PreloadEffect(const std::string& file) { Output().PreloadEffect(file); }
void Audio::PlayEffect(const std::string& file) { Output().PlayEffect(file); }
void Audio::StopAllEffects() { Output().StopEffects(); }
void Audio::PauseAllEffects() { Output().SetEffectsPaused(true); }
void Audio::ResumeAllEffects() { Output().SetEffectsPaused(false); }
void Audio::SetEffectsVolume(float volume) {
  Output().SetEffectsVolume(std::clamp(volume, 0.f, 1.f));
}

void Audio::Shutdown() { Output().Unload(); }

}  // namespace engine
