/*
 * Turns requests for music and effects into calls on the audio engine. A request by kind becomes a
 * name, waits in a queue, and is started by Update once its delay has run out; the Custom methods
 * skip the queue. The switches are tested both when a kind is requested and when a sound starts,
 * so a sound queued before its switch went off is dropped. While the music switch is off the
 * current track name is empty, which ForceReStart relies on.
 */
#include "Common/Sound/SvSoundManager.h"

#include <utility>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SoundNames.h"
#include "Common/Util/StringUtil.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"

namespace {

using engine::Audio;

constexpr float kVolume = 0.5f;

void SetVolumes(float volume) {
  Audio::SetMusicVolume(volume);
  Audio::SetEffectsVolume(volume);
}

// Empty for a kind that has no sound.
std::string_view NameOf(std::span<const std::string_view> names, auto kind) {
  // A negative value becomes a huge index here, so the one comparison below rejects both ends of
  // the range.
  const auto index = static_cast<std::size_t>(kind);
  return index < names.size() ? names[index] : std::string_view();
}

// Hands the file of a sound name to `use`, when there is one.
void WithSoundFile(std::string_view name, void (*use)(const std::string& file)) {
  const SvPathGetter* paths = SvPathGetter::Get();
  if (!paths || name.empty()) return;
  // The extension in the name is dropped, so a name that ends in .wav can also be served by an
  // .ogg file.
  const std::string file =
      paths->FindFile(SARVOTH::StringUtil::WithoutExtension(name), {".ogg", ".wav"});
  if (!file.empty()) use(file);
}

void LoopMusic(const std::string& file) { Audio::PlayMusic(file, true); }

void StoreSwitch(bool SvClientUserData::* setting, bool on) {
  if (SvClientUserDataManager* settings = SvClientUserDataManager::Get()) {
    settings->Change([&](SvClientUserData& data) { data.*setting = on; });
  }
}

}  // namespace

SvSoundManager::SvSoundManager() {
  if (const SvClientUserDataManager* settings = SvClientUserDataManager::Get()) {
    bgm_on_ = settings->data().bgm_on;
    effect_on_ = settings->data().se_on;
  }
  SetVolumes(kVolume);
}

void SvSoundManager::PlayBGM(BGM_TYPE type, float delay) {
  const std::string_view name = NameOf(MusicNames(), type);
  if (bgm_on_ && name != current_bgm_) PlaySound(name, SOUND_TYPE::Music, delay);
}

void SvSoundManager::PlayEffect(EFFECT_SOUND_TYPE type, float delay) {
  if (effect_on_) PlaySound(NameOf(EffectNames(), type), SOUND_TYPE::Effect, delay);
}

void SvSoundManager::PlaySound(std::string_view name, SOUND_TYPE type, float delay) {
  if (name.empty()) return;
  pending_.push_back({.name = std::string(name), .type = type, .seconds_left = delay});
}

void SvSoundManager::PlayBackBGM() {
  if (bgm_on_) PlaySound(previous_bgm_, SOUND_TYPE::Music);
}

void SvSoundManager::PlayBGMCustom(std::string_view name) {
  if (!bgm_on_ || name.empty()) return;
  // With track A playing, a request for B makes B current and A previous. Asking for B again
  // leaves A in place, so PlayBackBGM can still return to it.
  if (name != current_bgm_) previous_bgm_ = std::exchange(current_bgm_, std::string(name));
  WithSoundFile(current_bgm_, LoopMusic);
}

void SvSoundManager::PlayEffectCustom(std::string_view name) {
  if (effect_on_) WithSoundFile(name, Audio::PlayEffect);
}

void SvSoundManager::StopBGM() {
  if (!bgm_on_) return;
  previous_bgm_ = std::exchange(current_bgm_, {});
  Audio::StopMusic();
}

void SvSoundManager::StopEffect() { Audio::StopAllEffects(); }

void SvSoundManager::StopAll() {
  StopBGM();
  StopEffect();
}

void SvSoundManager::ToggleBGM() {
  // Both of these act only while the music is on, so each does its work in one direction.
  StopBGM();
  // Has to sit between the two calls: switching off must first move the track to the previous one,
  // and switching on must come before that track is queued again.
  bgm_on_ = !bgm_on_;
  PlayBackBGM();
  StoreSwitch(&SvClientUserData::bgm_on, bgm_on_);
}

void SvSoundManager::ToggleEffect() {
  effect_on_ = !effect_on_;
  if (!effect_on_) StopEffect();
  StoreSwitch(&SvClientUserData::se_on, effect_on_);
}

void SvSoundManager::Pause() {
  Audio::PauseAllEffects();
  Audio::PauseMusic();
  SetVolumes(0);
}

void SvSoundManager::Resume() {
  Audio::ResumeAllEffects();
  Audio::ResumeMusic();
  SetVolumes(kVolume);
}

void SvSoundManager::ForceStop() {
  Audio::StopMusic();
  force_stopped_ = true;
}

void SvSoundManager::ForceReStart() {
  // Clears the flag as it reads it, so a second call in a row does nothing.
  if (std::exchange(force_stopped_, false)) WithSoundFile(current_bgm_, LoopMusic);
}

void SvSoundManager::PreLoadAll() {
  for (const std::string_view name : MusicNames()) WithSoundFile(name, Audio::PreloadMusic);
  for (const std::string_view name : EffectNames()) WithSoundFile(name, Audio::PreloadEffect);
}

void SvSoundManager::playVibrate(std::int64_t milliseconds) {
  engine::Device::Vibrate(milliseconds);
}

void SvSoundManager::Update(float dt) {
  for (SvSoundObject& sound : pending_) {
    // A delay of 0.5 with steps of 0.2 leaves 0.3, 0.1 and then about -0.1, so the sound starts in
    // the third Update.
    sound.seconds_left -= dt;
    if (!sound.IsDue()) continue;
    if (sound.type == SOUND_TYPE::Music) {
      PlayBGMCustom(sound.name);
    } else {
      PlayEffectCustom(sound.name);
    }
  }
  // Runs after the loop, because erasing inside it would invalidate the loop's iterators. Due
  // sounds that a switch kept silent are removed too.
  std::erase_if(pending_, [](const SvSoundObject& sound) { return sound.IsDue(); });
}
