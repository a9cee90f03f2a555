// The heroes that other lords lend the player.
#pragma once

#include <string_view>

#include "messages/Records.h"

namespace standins {

class Account;

// The hero that the lord of `lord_id` lends, as the supporter list offers it. Refuses a lord who
// lends none, or whose hero is still away.
MsgHero LentHero(Account& account, std::string_view lord_id);

}  // namespace standins
