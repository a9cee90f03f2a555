#include "Table/BattleBonusEffectTable.h"

BattleBonusEffectInfo BattleBonusEffectInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .fx = row.Text(1),
  };
}

BattleBonusEffectTable::BattleBonusEffectTable()
    : TableCSVParser("BattleBonusEffectTable Data Err") {
  _Read("Table/BattleBonusEffectTable.csv");
}
