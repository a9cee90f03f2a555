// The legion's skill book as the demo account sees it: its active and passive skills, the stock of
// seals that pays for them, the soul shop that turns the members' souls into seals, and the
// ranking of the donors.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct LegionSkills {
  explicit LegionSkills(Account& account);

  std::vector<MsgLegionActiveSkill> active;
  std::vector<MsgLegionSkill> passive;
  std::vector<MsgSoulshopItem> offers;
  std::map<std::string, int> seals;  // The legion's stock, by item.
  std::vector<MsgSealDonater> donors;
  std::vector<MsgPeerage> peerages;
  int own_boss_point = 240;
  int own_boss_point_max = 600;
};

}  // namespace standins
