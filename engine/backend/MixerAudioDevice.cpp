#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class MixerAudioDevice final : public AudioDevice {
 public:
  ~MixerAudioDevice() override {
    Unload();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(const std::string& file, bool loop) override {
    music_.reset(Mix_LoadMUS(FileSystem::Resolve(file).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) {
      Log::Warning("Cannot play %s: %s", file, Mix_GetError());
    }
  }
  void StopMusic() override { music_.reset(); }
  void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

  void PreloadEffect(const std::string& file) override { LoadEffect(file); }
  void PlayEffect(const std::string& file) override {
    if (Mix_Chunk* effect = LoadEffect(file)) Mix_PlayChannel(kAnyChannel, effect, 0);
  }
  void StopEffects() override { Mix_HaltChannel(kAnyChannel); }
  void SetEffectsPaused(bool paused) override {
    paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
  }
  void SetEffectsVolume(float volume) override { Mix_Volume(kAnyChannel, MixerVolume(volume)); }

  // Freeing a sound halts it.
  void Unload() override {
    music_.reset();
    effects_.clear();
  }

 private:
  struct Free {
    void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  };

  Mix_Chunk* LoadEffect(const std::string& file) {
    const auto [entry, is_new] = effects_.try_emplace(FileSystem::Resolve(file));
    if (is_new) {
      // Closed here: SDL_mixer 2.6 forgets to when it does not recognise the content.
      const std::unique_ptr<SDL_RWops, Free> source(SDL_RWFromFile(entry->first.c_str(), "rb"));
      if (source) entry->second.reset(Mix_LoadWAV_RW(source.get(), /*freesrc=*/0));
      if (!entry->second) Log::Warning("Cannot load %s: %s", file, Mix_GetError());
    }
    return entry->second.get();
  }

  std::unique_ptr<Mix_Music, Free> music_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenMixerAudioDevice() {
  const bool has_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!has_audio || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    Log::Info("No sound: %s", SDL_GetError());
    if (has_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::make_shared<MixerAudioDevice>();
}

}  // namespace engine

namespace engine {

std::future<std::shared_ptr<AudioDevice>> OpenMixerAudioDeviceInBackground() {
  return std::async(std::launch::async, [] {
    std::shared_ptr<AudioDevice> device = OpenMixerAudioDevice();
    SDL_TLSCleanup();  // What SDL kept for this thread, such as its last error.
    return device;
  });
}

}  // namespace engine
