// What the prison's windows work out from a prisoner's record: the sums of a persuasion repeated
// several times over, how they are written, and which cell stays chosen as the list changes.
#pragma once

#include <cstdint>
#include <string>

#include "messages/Records.h"

inline constexpr int kLeastAutoPersuasions = 2;

// "1d1h1m1s", "1h"; empty for 0 seconds.
std::string TimeCalc(int64_t seconds);

// The gold of `count` persuasions in a row, and what the repetition costs beyond single ones:
// "3,600(+600)".
int64_t AutoPersuasionGold(const MsgPrisoner& prisoner, int count);
std::string AutoPersuasionGoldText(const MsgPrisoner& prisoner, int count);
// The same for the time: "45m(+15m)".
std::string AutoPersuasionTimeText(const MsgPrisoner& prisoner, int count);

// The count goes down to kLeastAutoPersuasions and up to `most`.
bool CanLowerAutoCount(int count);
bool CanRaiseAutoCount(int count, int most);

// The cell that stays chosen in a list of `prisoners`: the same one when it still exists, else
// the last; 0 in an empty prison.
int ClampPrisonerSelection(int selected, int prisoners);
