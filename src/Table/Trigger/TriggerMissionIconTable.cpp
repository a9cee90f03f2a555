/*
 * Turns a row of an episode's chapter icon file into a record of texts, read from columns 0 to 3
 * in the order of the fields.
 */
#include "Table/Trigger/TriggerMissionIconTable.h"

#include "Table/Trigger/EpisodeTableName.h"

TriggerMissionIconInfo TriggerMissionIconInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .icon_file = row.Text(1),
      .pressed_file = row.Text(2),
      .window_id = row.Text(3),
  };
}

TriggerMissionIconTableBase::TriggerMissionIconTableBase()
    : TableCSVParser("TriggerMissionIconTable Data Err") {}

// The episode's name only selects the file; it is not kept in the records.
void TriggerMissionIconTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerMissionIconTable.csv"));
}
