// The canned battle reports. The server fights nothing: each report is a script, in which the
// account's lord attacks with the same five heroes, his own where he holds them.
#pragma once

#include <string_view>

#include "messages/Records.h"

namespace standins {

class Account;

// Link ids. Any other id gives the field battle.
namespace reports {
// Won in the open, with a dodge, a heal, a burn that ticks, and deaths on both sides.
inline constexpr std::string_view kField = "FIELD";
// Won against a wall and a trap, after a duel whose loser is taken prisoner. It yields pillage.
inline constexpr std::string_view kSiege = "SIEGE";
// Catapults on both sides and a duel refused; lost when the turns run out.
inline constexpr std::string_view kCatapults = "CATAPULTS";
// Against a dragon whose hit points do not fit in 32 bits.
inline constexpr std::string_view kWorldBoss = "WORLD_BOSS";
// The tutorial's raid: the field battle, whose pillage its chapter pays.
inline constexpr std::string_view kTutorialRaid = "TUTORIAL";
inline constexpr std::string_view kRetreats[] = {"RETREAT0", "RETREAT1", "RETREAT2", "RETREAT3"};
}  // namespace reports

MsgBattleReport CannedReport(const Account& account, std::string_view link_id);

}  // namespace standins
