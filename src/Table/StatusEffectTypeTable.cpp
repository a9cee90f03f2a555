#include "Table/StatusEffectTypeTable.h"

StatusEffectTypeInfo StatusEffectTypeInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .icon_path = row.Text(1),
      .new_fx = row.Text(2),
      .remains_fx = row.Text(3),
      .run_fx = row.Text(4),
      .loop_fx = row.Text(5),
  };
}

StatusEffectTypeTable::StatusEffectTypeTable(FileCheck check)
    : TableCSVParser("StatusEffectTypeTable Data Err") {
  _Read("Table/StatusEffectTypeTable.csv");
  if (check == FileCheck::On) _Verify();
}

void StatusEffectTypeTable::_Verify() const {
  std::string report;
  int line = 0;
  for (const StatusEffectTypeInfo& info : rows()) {
    ++line;
    report += TableFileErrFinder::FindImage(info.icon_path, "IconPath", line);
    report += TableFileErrFinder::FindImage(info.run_fx, "RunFx", line);
    report += TableFileErrFinder::FindImage(info.loop_fx, "LoopFx", line);
  }
  TableFileErrFinder::WriteReport(path(), report);
}
