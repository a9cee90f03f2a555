// The battle's one stream of random numbers. It varies the presentation and never an outcome.
// The battle, a catapult volley and the duel each seed it anew.
#pragma once

#include <cstdlib>

inline void SeedBattleRandom(long seed) { srand48(seed); }

// From 0 to `count` - 1.
inline int BattleRandom(int count) { return static_cast<int>(lrand48() % count); }
