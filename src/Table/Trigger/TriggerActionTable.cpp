/*
 * Turns a row of an episode's action file into a record: column 0 is the id, column 1 the kind and
 * column 2 its parameter.
 */
#include "Table/Trigger/TriggerActionTable.h"

#include "Table/Trigger/EpisodeTableName.h"

TriggerActionInfo TriggerActionInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .kind = String2TriggerActionFunctionSafe(row.Text(1), TriggerActionFunction::None),
      .param = row.Text(2),
  };
}

TriggerActionTableBase::TriggerActionTableBase() : TableCSVParser("TriggerActionTable Data Err") {}

void TriggerActionTableBase::Read(std::string_view episode) {
  // Episode "Ep1" reads "Table/Trigger/Ep1_TriggerActionTable.csv".
  _Read(EpisodeTableName(episode, "TriggerActionTable.csv"));
}
