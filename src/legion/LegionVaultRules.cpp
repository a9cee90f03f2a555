/*
 * Works on the vault's records alone, without state: it sorts entries by whether they are
 * equipment and looks up the level an entry names to decide who may take it.
 */
#include "legion/LegionVaultRules.h"

#include <algorithm>

#include "messages/Constants.h"

bool IsVaultEquipment(const MsgVaultItem& item) {
  return item.item.type_reward == g_api_constants.REWARD_EQUIP;
}

void SortVault(std::vector<MsgVaultItem>& items, VaultOrder order) {
  if (order == VaultOrder::Server) return;
  const bool equipment_first = order == VaultOrder::EquipmentFirst;
  std::vector<MsgVaultItem> sorted;
  sorted.reserve(items.size());
  for (const bool first_part : {true, false}) {
    for (const MsgVaultItem& item : items) {
      // EquipmentFirst takes equipment in the first pass; for EquipmentLast equipment_first is
      // false, so the first pass takes the rest. Each entry matches exactly one pass.
      if ((IsVaultEquipment(item) == equipment_first) == first_part) sorted.push_back(item);
    }
  }
  items = std::move(sorted);
}

const MsgVaultPermission* FindVaultPermission(const std::vector<MsgVaultPermission>& levels,
                                              std::string_view id) {
  const auto level = std::ranges::find(levels, id, &MsgVaultPermission::id);
  return level == levels.end() ? nullptr : &*level;
}

bool CheckPermission(const std::vector<MsgVaultPermission>& levels, std::string_view grade,
                     const MsgVaultItem& item) {
  const MsgVaultPermission* level = FindVaultPermission(levels, item.permission_id);
  // An entry whose level is unknown is closed to all grades.
  if (!level) return false;
  // The flags are independent: a leader needs the leader flag, even where newbies are allowed.
  return (level->newbie && grade == g_api_constants.MEMBER_NEWBIE_MEMBER) ||
         (level->member && grade == g_api_constants.MEMBER_REGULAR_MEMBER) ||
         (level->vice_leader && grade == g_api_constants.MEMBER_VICE_LEADER) ||
         (level->leader && grade == g_api_constants.MEMBER_LEADER);
}
