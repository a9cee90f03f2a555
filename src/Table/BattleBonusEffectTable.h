// The effect that announces each kind of bonus in battle,
// by the bonus kind of the report.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct BattleBonusEffectInfo {
  std::string key;
  std::string fx;  // A key of BattleFXTable.

  static BattleBonusEffectInfo FromRow(const TableRow& row);
};

class BattleBonusEffectTable : public TableCSVParser<BattleBonusEffectInfo>,
                               public Sv::Singleton<BattleBonusEffectTable> {
 public:
  BattleBonusEffectTable();

  const BattleBonusEffectInfo* GetBattleBonusEffectInfo(std::string_view key) const {
    return Find(key);
  }
};
