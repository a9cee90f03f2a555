// The machine's sound output, through SDL_mixer.
// The host opens it and hands it to Audio::SetDevice.
#pragma once

#include <future>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Null, after one log line, when the machine has no sound device.
std::shared_ptr<AudioDevice> OpenMixerAudioDevice();
// The same on a thread of its own, as a sound server can be slow to answer. Call it once video is
// up: SDL starts its subsystems one at a time.
std::future<std::shared_ptr<AudioDevice>> OpenMixerAudioDeviceInBackground();

}  // namespace engine
