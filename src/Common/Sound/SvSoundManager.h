// Plays the background music and the sound effects, each after a delay, and keeps the player's two
// sound switches. A sound that is switched off, unknown or missing is silently not played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Sound/SoundTypes.h"
#include "Common/Util/Singleton.h"

class SvSoundManager : public Sv::Singleton<SvSoundManager> {
 public:
  SvSoundManager();

  // These start the sound in the first Update by which `delay` seconds have passed.
  void PlayBGM(BGM_TYPE type, float delay = 0);  // Music that already plays is not restarted.
  void PlayEffect(EFFECT_SOUND_TYPE type, float delay = 0);
  void PlaySound(std::string_view name, SOUND_TYPE type, float delay = 0);
  void PlayBackBGM();  // The music before the current one.

  // These start the sound at once.
  void PlayBGMCustom(std::string_view name);
  void PlayEffectCustom(std::string_view name);

  void StopBGM();
  void StopEffect();
  void StopAll();

  void ToggleBGM();
  void ToggleEffect();
  bool IsBgmOn() const { return bgm_on_; }
  bool IsEffectOn() const { return effect_on_; }

  void Pause();
  void Resume();
  // Stops the music but remembers it, so that ForceReStart can play it again from its start.
  void ForceStop();
  void ForceReStart();

  void PreLoadAll();
  void playVibrate(std::int64_t milliseconds);
  void Update(float dt);

  const std::string& current_bgm() const { return current_bgm_; }

 private:
  // A sound that waits for its delay.
  struct SvSoundObject {
    std::string name;
    SOUND_TYPE type;
    float seconds_left;

    bool IsDue() const { return seconds_left <= 0; }
  };

  std::vector<SvSoundObject> pending_;
  bool bgm_on_ = true;
  bool effect_on_ = true;
  bool force_stopped_ = false;
  std::string current_bgm_;
  std::string previous_bgm_;
};
