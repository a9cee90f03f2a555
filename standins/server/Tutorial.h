// The tutorial, as far as the server knows of it.
// An account has it only when DemoOptions asks for it.
#pragma once

namespace standins {

class Account;

// Gives the account the episode's chapters, and locks what they unlock.
void BeginTutorial(Account& account);
// Whether any of its chapters is still to be closed.
bool IsInTutorial(const Account& account);

}  // namespace standins
