// The machine's sound output, through SDL_mixer.
// The host opens it and hands it to Audio::SetDevice.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Null, after one log line, when the machine has no sound device.
std::shared_ptr<AudioDevice> OpenMixerAudioDevice();

}  // namespace engine
