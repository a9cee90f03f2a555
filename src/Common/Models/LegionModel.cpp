/*
 * Loads a legion either with its members or as a bare record, and derives ranks by searching the
 * legion's id lists.
 */
#include "Common/Models/LegionModel.h"

#include <algorithm>

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"

void LegionModel::SetModel(const MsgLegionSingle& single) {
  remain_time = single.remain_time;
  legion = single.legion;
  members = single.members;
  applicants_count = single.applicants_count;
  // The player is found by lord id; when the legion shown is another one, no entry matches and the
  // lord stays unchanged.
  if (const auto* player = FindBy(members, &MsgLegionMember::id, Game().lord().id))
    Game().ChangeLordModel(*player);
}

void LegionModel::SetLegion(const MsgLegion& record) {
  remain_time = 0;
  legion = record;
  members.clear();
  applicants_count = 0;
}

bool GetViceLeader(const MsgLegion& legion, std::string_view lord_id) {
  return std::ranges::count(legion.vice_leader_ids, lord_id) > 0;
}

bool GetRegular(const MsgLegion& legion, std::string_view lord_id) {
  return std::ranges::count(legion.regular_member_ids, lord_id) > 0;
}
