// An audio device that makes no sound and remembers what it was asked to play.
// For tests: give one to Audio::SetDevice.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct RecordingAudioDevice final : AudioDevice {
  std::string music;  // Playing now; empty when stopped.
  std::vector<std::string> music_started;
  std::vector<std::string> effects_started;
  std::vector<std::string> effects_preloaded;
  int effect_stops = 0;
  bool music_paused = false;
  bool effects_paused = false;
  float music_volume = 1;
  float effects_volume = 1;

  void PlayMusic(const std::string& file, bool /*loop*/) override {
    music = music_started.emplace_back(file);
    music_paused = false;
  }
  void StopMusic() override { music.clear(); }
  void SetMusicPaused(bool paused) override { music_paused = paused; }
  void SetMusicVolume(float volume) override { music_volume = volume; }
  void PreloadEffect(const std::string& file) override { effects_preloaded.push_back(file); }
  void PlayEffect(const std::string& file) override { effects_started.push_back(file); }
  void StopEffects() override { ++effect_stops; }
  void SetEffectsPaused(bool paused) override { effects_paused = paused; }
  void SetEffectsVolume(float volume) override { effects_volume = volume; }
  void Unload() override { music.clear(); }
};

}  // namespace engine
