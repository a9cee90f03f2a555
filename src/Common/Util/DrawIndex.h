// A uniform draw from the process-wide 48-bit generator, which the battle seeds and the rest of
// the game shares.
#pragma once

#include <cstdlib>

// 0 to count - 1; 0 when there is nothing to draw from.
inline int DrawIndex(int count) { return count > 0 ? static_cast<int>(lrand48() % count) : 0; }
