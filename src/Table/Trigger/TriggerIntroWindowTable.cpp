/*
 * Turns a row of an episode's intro file into a record, whose two arrays are read from
 * neighbouring runs of columns.
 */
#include "Table/Trigger/TriggerIntroWindowTable.h"

#include "Table/Trigger/EpisodeTableName.h"

// Columns 1 to 4 hold the effect files and columns 5 to 7 the texts, so resizing the first array
// moves the second.
TriggerIntroWindowInfo TriggerIntroWindowInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .effect_files = row.Texts<4>(1),
      .texts = row.Texts<3>(5),
  };
}

TriggerIntroWindowTableBase::TriggerIntroWindowTableBase()
    : TableCSVParser("TriggerIntroWindowInfo Data Err") {}

void TriggerIntroWindowTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerIntroWindowTable.csv"));
}
