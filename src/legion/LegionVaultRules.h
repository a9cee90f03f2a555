// The vault's rules that need no screen: which entries are equipment, the sort button's orders,
// and which ranks an owner's permission lets take an entry.
#pragma once

#include <string_view>
#include <vector>

#include "messages/Records.h"

// The orders of the sort button: the server's, equipment first, equipment last.
enum class VaultOrder { Server = 0, EquipmentFirst = 1, EquipmentLast = 2 };
inline constexpr int kVaultOrders = 3;

bool IsVaultEquipment(const MsgVaultItem& item);
// Keeps the order within equipment and within the rest.
void SortVault(std::vector<MsgVaultItem>& items, VaultOrder order);
// The permission level that an item names, or null.
const MsgVaultPermission* FindVaultPermission(const std::vector<MsgVaultPermission>& levels,
                                              std::string_view id);
// Whether a member of that grade ("LEADER", "VICE_LEADER"...) may take the item.
bool CheckPermission(const std::vector<MsgVaultPermission>& levels, std::string_view grade,
                     const MsgVaultItem& item);
