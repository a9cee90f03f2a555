// The lord who raided the player's city, whom a revenge from the mailbox finds.
#pragma once

#include <string_view>

#include "messages/Fwd.h"

namespace standins {

inline constexpr std::string_view kRivalId = "lord-mordrek";
inline constexpr std::string_view kRivalName = "Mordrek";
inline constexpr int kRevengeMorale = 3;

// Fills a scout's reply when the id is the rival's.
bool ScoutRival(std::string_view lord_id, MsgLegionScoutResponse& reply);

}  // namespace standins
