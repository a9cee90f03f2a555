// What plays sound: one looping music channel and any number of effects. The backend has the real
// one; a test installs its own to see what was played.
#pragma once

#include <string>

namespace engine {

// Files are named as the game named them, to be found on the search paths.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void PlayMusic(const std::string& /*file*/, bool /*loop*/) {}
  virtual void StopMusic() {}
  virtual void SetMusicPaused(bool /*paused*/) {}
  virtual void SetMusicVolume(float /*volume*/) {}

  virtual void PreloadEffect(const std::string& /*file*/) {}
  virtual void PlayEffect(const std::string& /*file*/) {}
  virtual void StopEffects() {}
  virtual void SetEffectsPaused(bool /*paused*/) {}
  virtual void SetEffectsVolume(float /*volume*/) {}

  // Stops everything and frees every loaded sound.
  virtual void Unload() {}
};

}  // namespace engine
