// How a scout sees a lord's city: the defenders that a battle against that lord then meets.
#pragma once

#include <string_view>

#include "messages/LegionMessages.h"

namespace standins {

class Account;

// The lord's own city, the rival's, or an enemy legion lord's; refuses any other.
MsgLegionScoutResponse ScoutLord(Account& account, std::string_view lord_id);

}  // namespace standins
