// What the battles of the new world leave on its season map: an invader beaten in battle leaves
// the map, and during the wonder event's phases it counts among the invaders slain.
#pragma once

#include <string_view>

namespace standins {

class Account;

void AfterInvaderFight(Account& account, std::string_view invader_id);

}  // namespace standins
