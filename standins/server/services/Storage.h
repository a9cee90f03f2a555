// The storage's bag slots, which the item list and the equipment list both carry.
#pragma once

#include <vector>

#include "messages/Records.h"
#include "standins/server/Account.h"

namespace standins {

struct BagSlots {
  BagSlots();
  std::vector<MsgEquipBag> bags;
  std::vector<MsgBagUnlock> unlock_conditions;
};

// The armoury's pieces, which the legion's vault takes from and gives back to.
std::vector<MsgEquip>& ArmouryPieces(Account& account);

}  // namespace standins
