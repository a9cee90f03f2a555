#include "Table/BattleWallImageTable.h"

BattleWallImageInfo BattleWallImageInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .min_value = row.Number(1),
      .max_value = row.Number(2),
      .image = row.Text(3),
  };
}

BattleWallImageTable::BattleWallImageTable() : TableCSVParser("BattleWallImageTable Data Err") {
  _Read("Table/Battle/BattleWallImageTable.csv");
}

std::string BattleWallImageTable::GetImageFor(int wall_value) const {
  for (const BattleWallImageInfo& info : rows()) {
    if (info.min_value <= wall_value && wall_value <= info.max_value) return info.image;
  }
  return "Battle/shild_00.png";
}
