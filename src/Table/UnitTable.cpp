/*
 * Reads the unit file as soon as the table is constructed, with the archer icon as fallback.
 */
#include "Table/UnitTable.h"

UnitInfo UnitInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .icon = String2UnitIconKindSafe(row.Text(1), UnitIconKind::icon_Archer),
      .attack_skill = row.Text(2),
  };
}

UnitTable::UnitTable() : TableCSVParser("UnitTable Data Err") { _Read("Table/UnitTable.csv"); }
