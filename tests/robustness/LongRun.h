// The robustness tests are short by default,
// and thorough under `./test --long`.
#pragma once

#include <cstdlib>

inline bool IsLongRun() { return std::getenv("SARVOTH_LONG_TESTS") != nullptr; }
