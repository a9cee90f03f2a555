// What the demo account's mailbox holds, for the tests that look into it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Mailbox {
  explicit Mailbox(Account& account);
  void AddGift(Account& account, MsgReward reward, std::string title, std::string desc,
               int expires_in);
  // A battle fought away from the player's eyes, such as a march's: its report goes to the top
  // of the list, and its replay is the battle itself.
  void AddBattle(Account& account, MsgBattleReport battle, std::string title, std::string desc);

  std::vector<MsgNotice> notices;
  std::vector<MsgReport> reports;
  std::vector<MsgDeposit> depos;
  std::vector<MsgExchange> exchanges;
  int exchange_count = 0;
  std::map<std::string, MsgBattleReport> battles;  // By link id.
};

// The report of a raid on the city that a revenge answers; refuses one that does not call for
// revenge, or no longer does.
MsgReport& ReportToAvenge(Account& account, std::string_view report_id);

}  // namespace standins
