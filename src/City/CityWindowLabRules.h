// Which researches each of the laboratory's tabs lists, what a research is called at its next
// level, and whether the laboratory and the purse allow it to start.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

inline constexpr int kTopResearchLevel = 5;

enum class LabTab { Possible, All };

// In the order of `researches`.
std::vector<MsgResearch> ResearchesOnTab(const std::vector<MsgResearch>& researches, LabTab tab,
                                         int lab_level);

// "Siege Craft Lv.3", or "Siege Craft Lv.Max" at the top level.
std::string ResearchTitle(const MsgResearch& research);

// An idle research below the top level that the laboratory or the purse cannot yet pay for.
bool LacksRequirements(const MsgResearch& research, int lab_level, int gold, int food);
