// The rules that the world boss's windows draw by: which parts still stand and may be attacked,
// the names of the boss's pictures, the share and reward band of a place in its rankings, and the
// size of the window that hands out a finished boss's rewards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/Frame.h"
#include "messages/Records.h"

// A part is destroyed once its body, the first of its heroes, has no hit points left. A part
// without a body cannot be fought, and counts as destroyed too.
bool IsPartDestroyed(const MsgWorldBossPart& part);
int AlivePartCount(const MsgWorldBoss& boss);
// The part at `index` when it has a body to draw, else null.
const MsgWorldBossPart* DrawablePart(const MsgWorldBoss& boss, int index);

// What an attack costs in morale: 4 for the all-out attack, else 1.
int WorldBossMorale(bool all_out);

// Which of the two attack buttons the page shows for the selected part.
struct WorldBossAttacks {
  bool attack = false;
  bool all_out = false;
};
WorldBossAttacks AttacksOf(const MsgWorldBoss& boss, bool has_boss, const MsgWorldBossPart& part);

// "WorldBoss/" + the server's name of the boss + `suffix`, such as "_BG.PNG". The server's names
// are never allowed to reach another folder: one with a separator or ".." is not found.
std::string WorldBossPicture(std::string_view type_boss, std::string_view suffix);

// The share of the hunters that stand at or above `rank`, in whole per cent rounded up; 0 when
// nobody is counted.
int RankShare(int rank, int headcount);
// The place as the reward page writes it: with separators, and above 100 with its share.
std::string WorldBossRankText(int rank, int headcount, bool previous_boss);
// The first of `plans` that holds the place, or -1.
int HeldPlanIndex(const std::vector<MsgRewardPlan>& plans, int rank, int headcount);
// The band of ranks that a plan rewards: "Top 10%", "1", "2 ~ 10".
std::string PlanBand(const MsgRewardPlan& plan);

// The rows of the result window: the other rewards, then two for the ranked blocks and one more
// for every four of their rewards.
int ReceiveUnits(int rewards, int damage_rewards, int count_rewards);
Frame ReceiveFrame(int units);
// How a block's rewards stand in their grid.
struct RewardGrid {
  int columns = 1;
  int column_width = 0;
  float scale = 1;
};
RewardGrid RewardGridOf(int rewards);
