// The storage's rules: what the vault may take, what a sale of chosen pieces is worth and asks,
// and what a choice hands back to the vault. Free of any screen.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

// The gold that the chosen pieces of a list fetch.
int SaleTotal(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids);
// Of the chosen pieces, those of grade SPECIAL or above, which call for a second question.
int CountSpecialOrBetter(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids);
bool AnyWorn(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids);
// Pieces that nobody wears: what counts against the capacity.
int CountUnworn(const std::vector<MsgEquip>& equips);

// Only what the vault accepts: items so marked, and unworn unprotected pieces so marked.
void KeepVaultItems(std::vector<MsgItem>& items);
void KeepVaultEquips(std::vector<MsgEquip>& equips);

// What the vault is handed for a chosen entry.
MsgReward PickerChoice(const MsgEquip& equip);
MsgReward PickerChoice(const MsgItem& item);
