#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::shared_ptr<AudioDevice> g_device;

// What a device that comes late is told at once.
struct Asked {
  float music_volume = 1;
  float effects_volume = 1;
  bool music_paused = false;
  bool effects_paused = false;
  // Music asked for while there was no device, and not stopped since.
  std::string music;
  bool loop = false;
};
Asked g_asked;

AudioDevice& Output() {
  static AudioDevice silence;
  return g_device ? *g_device : silence;
}

}  // namespace

void Audio::SetDevice(std::shared_ptr<AudioDevice> device) {
  g_device = std::move(device);
  if (!g_device) {
    g_asked = {};  // The host is done with sound: a next run starts afresh.
    return;
  }
  g_device->SetMusicVolume(g_asked.music_volume);
  g_device->SetEffectsVolume(g_asked.effects_volume);
  if (!g_asked.music.empty()) g_device->PlayMusic(std::exchange(g_asked.music, {}), g_asked.loop);
  if (g_asked.music_paused) g_device->SetMusicPaused(true);
  if (g_asked.effects_paused) g_device->SetEffectsPaused(true);
}

// Music is streamed, so finding its file is all that can be done ahead.
void Audio::PreloadMusic(const std::string& file) { FileSystem::Resolve(file); }
void Audio::PlayMusic(const std::string& file, bool loop) {
  if (!g_device) {
    g_asked.music = file;
    g_asked.loop = loop;
  }
  Output().PlayMusic(file, loop);
}
void Audio::StopMusic() {
  g_asked.music.clear();
  Output().StopMusic();
}
void Audio::PauseMusic() { Output().SetMusicPaused(g_asked.music_paused = true); }
void Audio::ResumeMusic() { Output().SetMusicPaused(g_asked.music_paused = false); }
void Audio::SetMusicVolume(float volume) {
  Output().SetMusicVolume(g_asked.music_volume = std::clamp(volume, 0.f, 1.f));
}

void Audio::PreloadEffect(const std::string& file) { Output().PreloadEffect(file); }
void Audio::PlayEffect(const std::string& file) { Output().PlayEffect(file); }
void Audio::StopAllEffects() { Output().StopEffects(); }
void Audio::PauseAllEffects() { Output().SetEffectsPaused(g_asked.effects_paused = true); }
void Audio::ResumeAllEffects() { Output().SetEffectsPaused(g_asked.effects_paused = false); }
void Audio::SetEffectsVolume(float volume) {
  Output().SetEffectsVolume(g_asked.effects_volume = std::clamp(volume, 0.f, 1.f));
}

void Audio::Shutdown() {
  g_asked.music.clear();
  Output().Unload();
}

}  // namespace engine
