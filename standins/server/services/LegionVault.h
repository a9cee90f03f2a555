// The legion's vault as the demo account sees it: what the members stored, with who may take it,
// and the log of what went in and out.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct LegionVault {
  explicit LegionVault(Account& account);

  std::vector<MsgVaultItem> items;
  std::vector<MsgEquip> pieces;  // The equipment behind the items of kind "EQUIP", by vault id.
  std::vector<MsgVaultLog> logs;
  std::string member_grade = "LEADER";
  int slot_count = 30;
  int take_cool = 60;      // Seconds between two takes.
  int64_t take_after = 0;  // Of the account's clock.
};

}  // namespace standins
