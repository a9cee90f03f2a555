// A row of the world boss's rankings, among all lords or within the legion: the lord's head hero,
// name, legion, the value ranked and the place. Both ranking windows build their lists of it.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "messages/Records.h"

class AniFileData;

inline constexpr int kWorldBossRankRowHeight = 140;

// `value_key` names the value ("WORLDBOSS_RANK_1" for damage, "WORLDBOSS_RANK_2" for the count).
// The player's own row shines.
void CreateWorldBossRankRow(const ScrollList::Row& row, const MsgWorldBossRanker& ranker,
                            std::string_view value_key, const AniFileData* rank_file);
// The player's row among the rankers, or -1.
int OwnRankerRow(const std::vector<MsgWorldBossRanker>& rankers);
