/*
 * Decides from the records and numbers passed in, with no state of its own, what a tab lists and
 * whether a research may start.
 */
#include "City/CityWindowLabRules.h"

#include <algorithm>

#include "messages/Constants.h"

namespace {

bool IsIdleBelowTop(const MsgResearch& research) {
  return research.status_task == g_api_constants.TASK_STATUS_NORMAL &&
         research.level < kTopResearchLevel;
}

}  // namespace

std::vector<MsgResearch> ResearchesOnTab(const std::vector<MsgResearch>& researches, LabTab tab,
                                         int lab_level) {
  if (tab == LabTab::All) return researches;
  std::vector<MsgResearch> shown;
  std::ranges::copy_if(researches, std::back_inserter(shown), [&](const MsgResearch& research) {
    // Only the level counts here: a laboratory of level 3 lists a need of 3 but not of 4, however
    // empty the purse.
    if (IsIdleBelowTop(research)) return lab_level >= research.need_level;
    return research.status_task != g_api_constants.TASK_STATUS_UNAVAILABLE;
  });
  return shown;
}

std::string ResearchTitle(const MsgResearch& research) {
  // Level 4 gives " Lv.5", and level 5 gives " Lv.Max".
  return research.name + (research.level >= kTopResearchLevel
                              ? std::string(" Lv.Max")
                              : " Lv." + std::to_string(research.level + 1));
}

bool LacksRequirements(const MsgResearch& research, int lab_level, int gold, int food) {
  // Running and top-level researches lack nothing; amounts equal to the need suffice.
  return IsIdleBelowTop(research) && (lab_level < research.need_level ||
                                      food < research.need_food || gold < research.need_gold);
}
