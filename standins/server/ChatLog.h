// The lines of the chat channels and of the legion's timeline: `account.State<ChatLog>()`.
// A test speaks for other lords by appending to them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standins/server/Account.h"

namespace standins {

struct ChatLog {
  explicit ChatLog(Account& account);

  std::map<int, std::vector<MsgChat>> channels;
  std::vector<MsgChat> timeline;

  // A channel poll carries no position, so the server remembers how far the player has read.
  // A game that signs in anew has read nothing, and joins its channel again.
  int joined_channel = 0;
  size_t delivered = 0;
  void SignedIn() { joined_channel = 0; }
};

// What a lord has written just now.
MsgChat ChatLine(const Account& account, std::string sender, std::string message);

}  // namespace standins
