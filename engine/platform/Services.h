// The end of the engine's services, so that the next launch in this process starts clean.
// What the host installed (roots, clock, log sink, hooks, CA file, audio device, VM) stays.
#pragma once

namespace engine {

// Drops pending HTTP requests, stops all sound, forgets the stored settings in memory and resets
// the search paths. Call it before the director goes.
void ShutdownServices();

}  // namespace engine
