#include "Table/SkillEffectTable.h"

SkillEffectInfo SkillEffectInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .cast_action = row.Text(1),
      .cast_fx = row.Text(2),
      .skill_action = row.Text(3),
      .skill_fx = row.Text(4),
      .run_action = row.Text(5),
      .run_fx = row.Text(6),
      .hit_action = row.Text(7),
      .hit_fx = row.Text(8),
      .spare_steps = row.Texts<2>(9),
      .number = row.Number(11),
      .extra_name = row.Text(12),
      .kind = String2SkillKindSafe(row.Text(11), SkillKind::Active),
  };
}

SkillEffectTable::SkillEffectTable() : TableCSVParser("SkillEffectTable Data Err") {
  _Read("Table/SkillEffectTable.csv");
}
