#include "Table/ChatChannelTable.h"

ChatChannelInfo ChatChannelInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .first_image = row.Text(1),
      .second_image = row.Text(2),
  };
}

ChatChannelTable::ChatChannelTable() : TableCSVParser("ChatChannelTable Data Err") {
  _Read("Table/Chat/ChatChannelTable.csv");
}
