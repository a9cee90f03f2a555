// What the demo account's mailbox holds, for the tests that look into it.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Mailbox {
  explicit Mailbox(Account& account);
  void AddGift(Account& account, MsgReward reward, std::string title, std::string desc,
               int expires_in);

  std::vector<MsgNotice> notices;
  std::vector<MsgReport> reports;
  std::vector<MsgDeposit> depos;
  std::vector<MsgExchange> exchanges;
  int exchange_count = 0;
};

}  // namespace standins
