// Background music and sound effects, by file name on the search paths. Without a device every call
// is harmless and silent. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioDevice;

class Audio {
 public:
  // Called by the host; null for silence, which also forgets what was asked. The device outlives
  // Shutdown. A device that comes late is told the volumes and pauses set before it, and plays the
  // music asked of the silence.
  static void SetDevice(std::shared_ptr<AudioDevice> device);

  static void PreloadMusic(const std::string& file);
  static void PlayMusic(const std::string& file, bool loop);
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  static void SetMusicVolume(float volume);  // 0 to 1

  static void PreloadEffect(const std::string& file);
  static void PlayEffect(const std::string& file);
  static void StopAllEffects();
  static void PauseAllEffects();
  static void ResumeAllEffects();
  static void SetEffectsVolume(float volume);  // 0 to 1

  // Stops everything and frees every loaded sound.
  static void Shutdown();
};

}  // namespace engine
