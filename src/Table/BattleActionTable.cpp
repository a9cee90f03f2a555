#include "Table/BattleActionTable.h"

namespace {

auto ReadSteps(const TableRow& row) {
  decltype(BattleActionInfo::steps) steps;
  int col = 1;
  for (auto& step : steps)
    step = String2BattleActionTypeSafe(row.Text(col++), BattleActionType::None);
  return steps;
}

}  // namespace

BattleActionInfo BattleActionInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .steps = ReadSteps(row),
  };
}

BattleActionTable::BattleActionTable() : TableCSVParser("BattleActionTable Data Err") {
  _Read("Table/BattleActionTable.csv");
}
