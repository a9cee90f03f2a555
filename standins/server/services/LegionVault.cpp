// The legion's vault: the list, storing and taking with a cool-down between takes, the owner's
// permission levels, and the log.

#include "standins/server/services/LegionVault.h"

#include <algorithm>

#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Service.h"
#include "standins/server/services/Storage.h"

namespace standins {
namespace {

// Keeps the legion's shared vault in the account's LegionVault state, where each deposit fills one
// slot and each move is logged. A piece of equipment is held twice: as an item in the list and as
// the full record in pieces, tied together by the vault id. Give moves things from the lord into
// the vault and Take moves them back, and both must keep those two lists in step. A take also
// starts a wait, measured on the account's clock, that blocks the next one.
constexpr char kEquip[] = "EQUIP";
constexpr char kItem[] = "ITEM";
constexpr char kOwnPermission[] = "EVERYONE";  // What a new deposit starts with.

// Gives each deposit an id of its own, so two deposits of the same kind stay apart and fill two
// slots.
MsgVaultItem Stored(Account& account, MsgReward reward, bool mine, std::string permission) {
  MsgVaultItem item;
  item.id = account.NewId("vault");
  item.item = std::move(reward);
  item.is_mine = mine;
  item.permission_id = std::move(permission);
  return item;
}

// The count goes into value, which Take lowers as parts of the deposit leave.
MsgReward ItemReward(const MsgItem& kind, int count) {
  MsgReward reward;
  reward.type_reward = kItem;
  reward.id = kind.type;
  reward.name = kind.name;
  reward.value = count;
  return reward;
}

// The value is 1, so Take's sweep of items that have run down to 0 passes equipment by.
MsgReward EquipReward(const MsgEquip& piece) {
  MsgReward reward;
  reward.type_reward = kEquip;
  reward.id = piece.type_equip;
  reward.name = piece.name;
  reward.grade = piece.grade;
  reward.level = piece.enchant_level;
  reward.is_unique = piece.is_unique;
  reward.is_chaos = piece.is_chaos;
  reward.value = 1;
  return reward;
}

void Log(Account& account, const char* type, const std::string& lord, MsgReward item) {
  MsgVaultLog& log = account.State<LegionVault>().logs.emplace_back();
  log.type_log = type;
  log.created_at = static_cast<int32_t>(account.now);
  log.lord_name = lord;
  log.item = std::move(item);
}

// The first level whose id matches decides alone. An id that matches no level lets nobody take the
// item, except its owner, whom Take does not ask about.
bool MayTake(Account& account, const MsgVaultItem& item, const std::string& grade) {
  for (const MsgVaultPermission& level : account.setting.vault_permissions) {
    if (level.id != item.permission_id) continue;
    return (level.leader && grade == "LEADER") || (level.vice_leader && grade == "VICE_LEADER") ||
           (level.member && grade == "REGULAR_MEMBER") ||
           (level.newbie && grade == "NEWBIE_MEMBER");
  }
  return false;
}

// Seconds left, never below 0: with take_after at 1060, a clock at 1000 gives 60 and a clock at
// 1070 gives 0.
int TakeWait(Account& account) {
  return static_cast<int>(
      std::max<int64_t>(account.State<LegionVault>().take_after - account.now, 0));
}

MsgLegionVaultindexResponse Index(Account& account) {
  const LegionVault& vault = account.State<LegionVault>();
  MsgLegionVaultindexResponse reply;
  reply.items = vault.items;
  reply.slot_count = vault.slot_count;
  reply.take_available_in = TakeWait(account);
  reply.member_grade = vault.member_grade;
  return reply;
}

MsgLegionVaultlogResponse VaultLog(Account& account) {
  MsgLegionVaultlogResponse reply;
  // Works on a copy, because the stored log must stay oldest first for new entries to be added at
  // its end.
  reply.logs = account.State<LegionVault>().logs;
  std::ranges::reverse(reply.logs);  // Newest first.
  return reply;
}

MsgLegionVaultgiveResponse Give(Account& account, const MsgLegionVaultgiveRequest& request) {
  LegionVault& vault = account.State<LegionVault>();
  if (std::ssize(vault.items) >= vault.slot_count) throw Refusal{"The vault is full."};
  MsgReward reward;
  if (request.item_type == kEquip) {
    std::vector<MsgEquip>& pieces = ArmouryPieces(account);
    MsgEquip& piece = Find(pieces, &MsgEquip::equip_id, request.item_id, "piece of equipment");
    if (!piece.hero_id.empty()) throw Refusal{"A hero wears that piece."};
    if (!piece.is_vault_ok) throw Refusal{"That piece cannot go into the vault."};
    // The reward and the copy in pieces are made while piece still refers to the armoury's record,
    // which the erase below removes.
    reward = EquipReward(piece);
    vault.items.push_back(Stored(account, reward, true, kOwnPermission));
    vault.pieces.push_back(piece);
    // The piece takes the vault item's id, by which Take finds it again.
    vault.pieces.back().equip_id = vault.items.back().id;
    std::erase_if(pieces, [&](const MsgEquip& one) { return one.equip_id == request.item_id; });
  } else {
    if (request.item_count < 1) throw Refusal{"Nothing to store."};
    const MsgItem& kind = account.Item(request.item_id);
    // Spent before anything is added, so if this throws, the vault has not changed.
    account.SpendItem(request.item_id, request.item_count);
    reward = ItemReward(kind, request.item_count);
    vault.items.push_back(Stored(account, reward, true, kOwnPermission));
  }
  Log(account, "GIVE", account.lord.name, reward);
  MsgLegionVaultgiveResponse reply;
  reply.items = vault.items;
  return reply;
}

// Refusals come before the wait is set, so a refused take does not start one. The lord's own
// deposits pass the rank check but still have to wait.
MsgLegionVaulttakeResponse Take(Account& account, const MsgLegionVaulttakeRequest& request) {
  LegionVault& vault = account.State<LegionVault>();
  if (TakeWait(account) > 0) throw Refusal{"Wait a little before taking again."};
  MsgVaultItem& item = Find(vault.items, &MsgVaultItem::id, request.vault_id, "vault item");
  if (!item.is_mine && !MayTake(account, item, vault.member_grade)) {
    throw Refusal{"Your rank may not take that."};
  }
  MsgLegionVaulttakeResponse reply;
  MsgRewardGain& gain = reply.reward_gain;
  // Copied for the log now, because item may be erased further down.
  MsgReward taken = item.item;
  if (item.item.type_reward == kEquip) {
    // A copy and not a reference, since the record is erased from pieces on the next line.
    MsgEquip piece = Find(vault.pieces, &MsgEquip::equip_id, item.id, "piece of equipment");
    std::erase_if(vault.pieces, [&](const MsgEquip& one) { return one.equip_id == item.id; });
    // Back in the armoury the piece gets a new id in place of the vault's.
    piece.equip_id = account.NewId("equip");
    ArmouryPieces(account).insert(ArmouryPieces(account).begin(), piece);
    gain.type_reward = kEquip;
    gain.equip = piece;
    gain.amount = 1;
    // Comes last in this branch, because item refers into the list that is being changed.
    std::erase_if(vault.items, [&](const MsgVaultItem& one) { return one.id == request.vault_id; });
  } else {
    if (request.count < 1 || request.count > item.item.value) throw Refusal{"Not that many."};
    const MsgReward reward = ItemReward(account.Item(item.item.id), request.count);
    account.Give(reward);
    gain.type_reward = kItem;
    gain.reward_id = reward.id;
    gain.reward_name = reward.name;
    gain.amount = request.count;
    taken.value = request.count;
    // Part of a deposit may be taken: 2 of 6 leaves 4 in the slot, and only at 0 does the sweep
    // below free it.
    item.item.value -= request.count;
    std::erase_if(vault.items, [](const MsgVaultItem& one) { return one.item.value <= 0; });
  }
  Log(account, "TAKE", account.lord.name, taken);
  vault.take_after = account.now + vault.take_cool;
  reply.items = vault.items;
  reply.take_available_in = TakeWait(account);
  reply.is_set.take_available_in = true;
  return reply;
}

MsgLegionVaultsetpermissionResponse SetPermission(
    Account& account, const MsgLegionVaultsetpermissionRequest& request) {
  LegionVault& vault = account.State<LegionVault>();
  MsgVaultItem& item = Find(vault.items, &MsgVaultItem::id, request.vault_id, "vault item");
  if (!item.is_mine) throw Refusal{"Only its owner decides who may take it."};
  // The id is looked up in the settings first, because MayTake would turn everyone but the owner
  // away from a level that does not exist.
  item.permission_id = Find(account.setting.vault_permissions, &MsgVaultPermission::id,
                            request.permission_id, "permission")
                           .id;
  MsgLegionVaultsetpermissionResponse reply;
  reply.items = vault.items;
  return reply;
}

}  // namespace

// Fills items and logs directly. Log would reach for the LegionVault state while it is still being
// built, and would date each entry with the present.
LegionVault::LegionVault(Account& account) {
  const struct {
    const char* kind;
    int count;
    const char* owner;
    const char* permission;
  } kDeposits[] = {{"AP_POTION", 6, "Aldwyn", "MEMBERS"},
                   {"CLASS_SEAL", 3, "Mira", "NEWCOMERS"},
                   {"EXP_TOME", 10, "Tobin", "EVERYONE"}};
  // Starts 72 hours back and moves forward with each entry, which keeps the log oldest first: 65,
  // 58, 51, 49 and 44 hours ago.
  int64_t when = account.now - 3 * 24 * 3600;
  for (const auto& deposit : kDeposits) {
    MsgVaultItem& item = items.emplace_back(Stored(
        account, ItemReward(account.Item(deposit.kind), deposit.count), false, deposit.permission));
    MsgVaultLog& log = logs.emplace_back();
    log.type_log = "GIVE";
    log.created_at = static_cast<int32_t>(when += 7 * 3600);
    log.lord_name = deposit.owner;
    log.item = item.item;
  }
  // Mira has since taken one of the tomes, which Tobin had stored eleven of.
  MsgVaultLog taken = logs.back();
  // Raises only the logged deposit to 11. The vault's item stays at 10, which is what is left
  // after the one taken.
  logs.back().item.value += 1;
  taken.type_log = "TAKE";
  taken.created_at = static_cast<int32_t>(when += 2 * 3600);
  taken.lord_name = "Mira";
  taken.item.value = 1;
  logs.push_back(std::move(taken));
  MsgEquip piece;
  piece.name = "Warden's Axe";
  piece.type_equip = "AXE_EPI";
  piece.grade = "EPIC";
  piece.enchant_level = 3;
  piece.type_equip_slot = "WEAPON";
  piece.is_vault_ok = true;
  MsgVaultItem& axe = items.emplace_back(Stored(account, EquipReward(piece), false, "OFFICERS"));
  // The record needs the item's vault id, which exists only once Stored has made it.
  piece.equip_id = axe.id;
  pieces.push_back(piece);
  MsgVaultLog& log = logs.emplace_back();
  log.type_log = "GIVE";
  log.created_at = static_cast<int32_t>(when += 5 * 3600);
  log.lord_name = "Aldwyn";
  log.item = axe.item;
}

const Service kLegionVault{Index, VaultLog, Give, Take, SetPermission};

}  // namespace standins
