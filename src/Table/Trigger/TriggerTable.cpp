/*
 * Turns a row of an episode's trigger file into a record that refers to conditions and actions by
 * id.
 */
#include "Table/Trigger/TriggerTable.h"

#include "Table/Trigger/EpisodeTableName.h"

// Conditions fill columns 1 to 3, actions 4 to 6, and the tag follows in 7.
TriggerInfo TriggerInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .conditions = row.Texts<3>(1),
      .actions = row.Texts<3>(4),
      .tag = row.Text(7),
  };
}

TriggerTableBase::TriggerTableBase() : TableCSVParser("TriggerTable Data Err") {}

void TriggerTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerTable.csv"));
}
