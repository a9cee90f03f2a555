// What signing up to the account platform and logging in to it have in common:
// the wait for its answer, and taking over the account.
#pragma once

#include <string>

#include "platform-library/FZResult.h"

// Turns the wait screen on, and returns a callback that turns it off and then calls `on_answer`.
FZCallback BehindWaitScreen(FZCallback on_answer);

// Tells the controller and the settings how the player signed in, and lists the game servers.
void AdoptPlatformAccount(std::string provider);
