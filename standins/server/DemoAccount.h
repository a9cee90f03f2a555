// The account that the development server starts with: a lord well into the game,
// with a whole city, heroes of every grade and a full purse.
#pragma once

#include <cstdint>

namespace standins {

class Account;

struct DemoOptions {
  int heroes = 32;        // Beyond the number of hero cards, they repeat under numbered names.
  bool tutorial = false;  // The episode "tutorial" is still to be played.
};

Account MakeDemoAccount(const DemoOptions& options, int64_t now);

// Lets a feature add to the demo account from its own file:
//   const DemoSeed kEpisodes{[](Account& account) { account.episodes = ...; }};
// Seeds run after the common part, in no particular order.
struct DemoSeed {
  explicit DemoSeed(void (*seed)(Account&));
};

}  // namespace standins
