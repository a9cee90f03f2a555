/*
 * Looks the sound manager up anew at each call, so callers hold no pointer and need no check.
 */
#include "Common/Sound/SoundTypes.h"

#include "Common/Sound/SvSoundManager.h"

void PlayEffectSound(EFFECT_SOUND_TYPE type, float delay) {
  if (SvSoundManager* sound = SvSoundManager::Get()) sound->PlayEffect(type, delay);
}

void PlayMusic(BGM_TYPE type, float delay) {
  if (SvSoundManager* sound = SvSoundManager::Get()) sound->PlayBGM(type, delay);
}
