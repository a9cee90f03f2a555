#include "Table/SkillTextTable.h"

SkillTextInfo SkillTextInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .texts = row.Texts<3>(1),
  };
}

SkillTextTable::SkillTextTable() : TableCSVParser("SkillTextTable Data Err") {
  _Read("Table/Text/SkillTextTable.csv");
}
