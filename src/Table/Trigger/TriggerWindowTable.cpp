/*
 * Turns a row of an episode's chapter window file into a record of texts, read from columns 0 to 5
 * in the order of the fields.
 */
#include "Table/Trigger/TriggerWindowTable.h"

#include "Table/Trigger/EpisodeTableName.h"

TriggerWindowInfo TriggerWindowInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .picture_file = row.Text(1),
      .note = row.Text(2),
      .title = row.Text(3),
      .short_text = row.Text(4),
      .description = row.Text(5),
  };
}

// Constructing the table reads nothing; it has no episode until Read is called.
TriggerWindowTableBase::TriggerWindowTableBase() : TableCSVParser("TriggerWindowTable Data Err") {}

void TriggerWindowTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerWindowTable.csv"));
}
