// The trading shop's choices that need no screen: which line the trader says, and the order of
// the equipment offered for dismantling.
#pragma once

#include <vector>

#include "messages/Records.h"

enum class DismantleSort { AsSent = 0, ByGrade = 1, ByLevel = 2 };

// Which of `lines` lines a random number picks; line 0 when the count is not a positive number.
int TalkLine(long random, int lines);

// NORMAL 0, RARE 1, SPECIAL 2, EPIC 3, LEGEND 4; any other grade 0.
int DismantleGrade(const MsgEquip& equip);

// The pieces that no hero wears come first, each group in the order of the kind. Pieces that
// the kind holds equal may come in any order.
void SortDismantles(std::vector<MsgDismantle>& entries, DismantleSort sort);
