// The extractor's choices that need no screen: which option stays chosen, how many the window
// has room for, how many units may be asked for, and whether the lord can pay for them.
#pragma once

#include <span>
#include <vector>

#include "messages/Records.h"

inline constexpr int kElixirPlaces = 4;
inline constexpr int kMostElixirUnits = 100;

// The options that the window has room for: the first ones.
std::span<const MsgElixirOption> ShownElixirOptions(const std::vector<MsgElixirOption>& options);

// The option chosen before, when it is still offered; else the first.
int ElixirOptionIndex(int chosen, int offered);

// A typed or stepped count, brought within 1 and kMostElixirUnits.
int ClampElixirUnits(int units);

bool CanPayElixirs(const MsgElixirOption& option, int units, const MsgLord& lord);
