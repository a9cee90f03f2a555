// The heroes who guard the city when another lord attacks it, and in which of its five places.
// The defence window shows them; the party picker changes them.
#pragma once

#include <string>
#include <vector>

#include "standins/server/Account.h"

namespace standins {

struct DefenceParty {
  static constexpr int kPlaces = 5;
  static constexpr int kDemoDefenders = 2;

  explicit DefenceParty(const Account& account) {
    for (const MsgHero& hero : account.heroes) {
      if (static_cast<int>(hero_ids.size()) == kDemoDefenders) break;
      slot_ids.push_back(static_cast<int>(hero_ids.size()));
      hero_ids.push_back(hero.id);
    }
  }

  std::vector<std::string> hero_ids;
  std::vector<int> slot_ids;
};

}  // namespace standins
