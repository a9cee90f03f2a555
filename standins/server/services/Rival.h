// The lord who raided the player's city, whom a revenge from the mailbox finds.
#pragma once

#include <array>
#include <string_view>

#include "messages/Fwd.h"

namespace standins {

inline constexpr std::string_view kRivalId = "lord-mordrek";
inline constexpr std::string_view kRivalName = "Mordrek";
inline constexpr int kRevengeMorale = 3;
inline constexpr int kRivalLevel = 27;
// His own heroes, the first his head hero, as his raid on the city, a scout of him and his last
// attack name them.
inline constexpr std::array<std::string_view, 3> kRivalCards = {"KAEL", "OSRIC", "VAREK"};
inline constexpr int kRivalHeroLevel = 25;

// Fills a scout's reply when the id is the rival's.
bool ScoutRival(std::string_view lord_id, MsgLegionScoutResponse& reply);

}  // namespace standins
