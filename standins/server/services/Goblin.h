// The goblin peddler of the dungeons: the exchanges he offers, the price and share of his supplies,
// and the unique equipment that he would take apart. Tests edit it through
// Account::State<GoblinPeddler>().
#pragma once

#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct GoblinPeddler {
  explicit GoblinPeddler(Account& account);

  std::vector<MsgTrade> trades;
  int supply_cost = 8000;
  int supply_percent = 30;
  std::vector<MsgDismantle> dismantles;
};

}  // namespace standins
