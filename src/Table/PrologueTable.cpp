#include "Table/PrologueTable.h"

PrologueInfo PrologueInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .timeline_file = row.Text(1),
      .sequence = row.Text(2),
      .button_x = row.Real(3),
      .button_y = row.Real(4),
      .button_kind = row.Text(5),
      .text = row.Text(6),
      .large_text = row.Flag(7),
      .text_delay = row.Real(8),
      .text_x = row.Real(9),
      .text_y = row.Real(10),
  };
}

PrologueTable::PrologueTable() : TableCSVParser("PrologueTable Data Err") {
  _Read("Table/Text/PrologueTable.csv");
}
