#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>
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

// SDL_mixer, with the dozen codec and sound server libraries beneath it, is loaded as the device is
// opened, on the device's own thread: were the game linked to it, every launch would wait for the
// loader to bind them all before the first picture, and nothing needs sound before the title.
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// clang-format off
#define SARVOTH_MIXER_CALLS(X)                                                           \
  X(Mix_OpenAudio) X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_Quit)                 \
  X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_PauseMusic) X(Mix_ResumeMusic)  \
  X(Mix_VolumeMusic) X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel)               \
  X(Mix_HaltChannel) X(Mix_Pause) X(Mix_Resume) X(Mix_Volume)
// clang-format on

struct MixerCalls {
#define SARVOTH_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
  SARVOTH_MIXER_CALLS(SARVOTH_MIXER_MEMBER)
#undef SARVOTH_MIXER_MEMBER
};

// The library's functions, or why they cannot be had. Loaded once, and never unloaded.
struct LoadedMixer {
  std::unique_ptr<MixerCalls> calls;
  std::string error;
};

LoadedMixer LoadMixer() {
  void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return {.error = dlerror()};
  auto calls = std::make_unique<MixerCalls>();
  bool complete = true;
#define SARVOTH_MIXER_FIND(name)                                            \
  calls->name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  complete = complete && calls->name;
  SARVOTH_MIXER_CALLS(SARVOTH_MIXER_FIND)
#undef SARVOTH_MIXER_FIND
  if (!complete) return {.error = std::string(kMixerLibrary) + " lacks a function"};
  return {.calls = std::move(calls)};
}

const LoadedMixer& GetMixer() {
  static const LoadedMixer loaded = LoadMixer();
  return loaded;
}

// Only for a device that has opened, and so has found the library.
const MixerCalls& Mixer() { return *GetMixer().calls; }

class MixerAudioDevice final : public AudioDevice {
 public:
  ~MixerAudioDevice() override {
    Unload();
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(const std::string& file, bool loop) override {
    music_.reset(Mixer().Mix_LoadMUS(FileSystem::Resolve(file).c_str()));
    if (!music_ || Mixer().Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) {
      Log::Warning("Cannot play %s: %s", file, Mix_GetError());
    }
  }
  void StopMusic() override { music_.reset(); }
  void SetMusicPaused(bool paused) override {
    paused ? Mixer().Mix_PauseMusic() : Mixer().Mix_ResumeMusic();
  }
  void SetMusicVolume(float volume) override { Mixer().Mix_VolumeMusic(MixerVolume(volume)); }

  void PreloadEffect(const std::string& file) override { LoadEffect(file); }
  void PlayEffect(const std::string& file) override {
    if (Mix_Chunk* effect = LoadEffect(file)) Mixer().Mix_PlayChannel(kAnyChannel, effect, 0);
  }
  void StopEffects() override { Mixer().Mix_HaltChannel(kAnyChannel); }
  void SetEffectsPaused(bool paused) override {
    paused ? Mixer().Mix_Pause(kAnyChannel) : Mixer().Mix_Resume(kAnyChannel);
  }
  void SetEffectsVolume(float volume) override {
    Mixer().Mix_Volume(kAnyChannel, MixerVolume(volume));
  }

  // Freeing a sound halts it.
  void Unload() override {
    music_.reset();
    effects_.clear();
  }

 private:
  struct Free {
    void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
    void operator()(Mix_Music* music) const { Mixer().Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mixer().Mix_FreeChunk(effect); }
  };

  Mix_Chunk* LoadEffect(const std::string& file) {
    const auto [entry, is_new] = effects_.try_emplace(FileSystem::Resolve(file));
    if (is_new) {
      // Closed here: SDL_mixer 2.6 forgets to when it does not recognise the content.
      const std::unique_ptr<SDL_RWops, Free> source(SDL_RWFromFile(entry->first.c_str(), "rb"));
      if (source) entry->second.reset(Mixer().Mix_LoadWAV_RW(source.get(), /*freesrc=*/0));
      if (!entry->second) Log::Warning("Cannot load %s: %s", file, Mix_GetError());
    }
    return entry->second.get();
  }

  std::unique_ptr<Mix_Music, Free> music_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenMixerAudioDevice() {
  if (const LoadedMixer& loaded = GetMixer(); !loaded.calls) {
    Log::Info("No sound: %s", loaded.error);
    return nullptr;
  }
  const bool has_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!has_audio ||
      Mixer().Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    Log::Info("No sound: %s", SDL_GetError());
    if (has_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mixer().Mix_AllocateChannels(kEffectChannels);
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
