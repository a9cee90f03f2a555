// Synthesises the pack's sounds: short effects from a few notes, and quiet looping music.
// The result is a mono 16-bit WAV file.
#pragma once

#include <string>

#include "Sources.h"

namespace pack {

// Throws for an unknown voice, a bad note or a bad step.
void CheckSound(const Sound& sound);
std::string Synthesise(const Sound& sound);

}  // namespace pack
