#include "Table/BattleFXTable.h"

BattleFxInfo BattleFxInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .type = String2BattleFxTypeSafe(row.Text(1), BattleFxType::None),
      .params = row.Texts<4>(2),
      .sound = row.Text(6),
      .sound_delay = row.Real(7),
  };
}

BattleFXTable::BattleFXTable(FileCheck check) : TableCSVParser("BattleFXTable Data Err") {
  _Read("Table/BattleFxTable.csv");
  if (check == FileCheck::On) _Verify();
}

void BattleFXTable::_Verify() const {
  std::string report;
  int line = 0;
  for (const BattleFxInfo& info : rows()) {
    ++line;
    report += TableFileErrFinder::FindImage(info.params[0], "Param1", line);
    report += TableFileErrFinder::FindImage(info.params[1], "Param2", line);
    report += TableFileErrFinder::FindImage(info.params[2], "Param3", line);
    report += TableFileErrFinder::FindImage(info.params[3], "Param4", line);
  }
  TableFileErrFinder::WriteReport(path(), report);
}
