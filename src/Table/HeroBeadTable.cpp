#include "Table/HeroBeadTable.h"

HeroBeadInfo HeroBeadInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .card_id = row.Text(1),
      .number = row.Number(2),
      .lord_level = row.Number(3),
      .parents = row.Texts<3>(4),
      .grid_column = row.Number(7),
      .grid_row = row.Number(8),
  };
}

HeroBeadTable::HeroBeadTable() : TableCSVParser("HeroBeadTable Data Err") {
  _Read("Table/Wiki/HeroBeadTable.csv");
}
