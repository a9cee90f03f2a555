// One legion with its members, as the legion windows show it,
// or one result of a legion search, which has no members.
#pragma once

#include <string_view>
#include <vector>

#include "messages/Records.h"

struct LegionModel {
  LegionModel() = default;
  explicit LegionModel(const MsgLegionSingle& single) { SetModel(single); }

  // Also brings the lord up to date from the player's own entry among the members.
  void SetModel(const MsgLegionSingle& single);
  // Keeps nothing but the record.
  void SetLegion(const MsgLegion& record);

  int remain_time = 0;
  MsgLegion legion;
  std::vector<MsgLegionMember> members;  // In the server's order.
  int applicants_count = 0;
};

// A member's rank follows from the legion's lists. One who is in neither is a newbie.
bool GetViceLeader(const MsgLegion& legion, std::string_view lord_id);
bool GetRegular(const MsgLegion& legion, std::string_view lord_id);
