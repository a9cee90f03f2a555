// The heroes that the legion's other lords lend.
#pragma once

#include <string_view>

#include "messages/Records.h"

namespace standins {

// The hero that the lord of `lord_id` lends, as the supporter list offers it. Refuses a lord who
// lends none, or whose hero is still away.
MsgHero LentHero(std::string_view lord_id);

}  // namespace standins
