// The development server forgets its account between runs, so it is the profile
// that remembers whether its player has been through the tutorial.
#pragma once

#include <string>

namespace standins {

class DevServer;

bool NeedsTutorial(const std::string& profile);
// At the end of a run. An unfinished tutorial starts over in the next.
void RememberTutorial(const std::string& profile, const DevServer& server);

}  // namespace standins
