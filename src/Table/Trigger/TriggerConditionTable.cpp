/*
 * Turns a row of an episode's condition file into a record: the id, the kind and the kind's
 * parameter, from columns 0 to 2.
 */
#include "Table/Trigger/TriggerConditionTable.h"

#include "Table/Trigger/EpisodeTableName.h"

// A kind name that is not known becomes None, which TriggerTableErrFinder leaves unchecked.
TriggerConditionInfo TriggerConditionInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .kind = String2TriggerConditionFunctionSafe(row.Text(1), TriggerConditionFunction::None),
      .param = row.Text(2),
  };
}

TriggerConditionTableBase::TriggerConditionTableBase()
    : TableCSVParser("TriggerConditionTable Data Err") {}

void TriggerConditionTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerConditionTable.csv"));
}
