// The movements of cards in battle, by action id:
// each is up to eight steps, played in order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct BattleActionInfo {
  std::string key;
  std::array<BattleActionType::Enum, 8> steps{};  // None for an unused slot.

  static BattleActionInfo FromRow(const TableRow& row);
};

class BattleActionTable : public TableCSVParser<BattleActionInfo>,
                          public Sv::Singleton<BattleActionTable> {
 public:
  BattleActionTable();

  const BattleActionInfo* GetBattleActionInfo(std::string_view key) const { return Find(key); }
};
