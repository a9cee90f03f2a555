// A band of ranks and what it earns, as a row of a list of rewards: the panel with the band, and in
// each of its slots a reward's picture, name and amount, or an empty slot. The legions' rewards and
// the new world's season draw their plans with it.
#pragma once

#include <functional>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "messages/Records.h"

// A plan of fewer than four rewards takes the short panel, with three slots; the others the tall
// one, with six.
int RewardPlanSlots(const MsgRewardPlan& plan);

// The heights of the plans' rows, in order, for ScrollList::SetRows.
std::vector<int> RewardPlanRowHeights(const AniFileData* window_file,
                                      const std::vector<MsgRewardPlan>& plans);

struct RewardPlanLook {
  Color single_rank;  // Of a band of one rank; a wider band is white.
  // Draws a reward's picture on the panel, its slot's top-left corner at `at`.
  std::function<void(engine::Node* panel, const MsgReward& reward, Point at)> icon;
};

void CreateRewardPlanPanel(const ScrollList::Row& row, const AniFileData* window_file,
                           const AniFileData* reward_file, const MsgRewardPlan& plan,
                           const RewardPlanLook& look);
