/*
 * Turns a row of a dialogue file into a line record, with fallbacks for the side and the scale.
 */
#include "Table/Trigger/TriggerTalkTable.h"

#include "Table/Trigger/EpisodeTableName.h"

// A scale that cannot be read arrives as -1 from TableRow and, like 0, becomes 1; 0.8 stays 0.8.
TalkInfo TalkInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .side = String2SvDirectionSafe(row.Text(1), SvDirection::Left),
      .background = row.Text(2),
      .speaker = row.Text(3),
      .scale = row.Real(4) > 0 ? row.Real(4) : 1,
      .name_plate = row.Text(5),
      .extra_texts = row.Texts<2>(6),
      .next_id = row.Text(8),
      .text = row.Text(9),
  };
}

TriggerTalkTableBase::TriggerTalkTableBase() : TableCSVParser(nullptr) {}

void TriggerTalkTableBase::Read(std::string_view episode) {
  _Read(EpisodeTableName(episode, "TriggerTalkTable.csv"));
}
