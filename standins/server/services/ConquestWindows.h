// A conquest that has ended, as the mailbox keeps it and as the event ends: the battlefield's two
// legions, eleven forts with the fights that decided them, the player's rewards and both sides'
// medallists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "messages/Records.h"

namespace standins {

class Account;

MsgCtf FinishedConquest(Account& account, std::string id);
// A fort of it with its fights, or null for an id it does not have.
std::optional<MsgFort> FinishedFort(Account& account, std::string_view fort_id);

}  // namespace standins
