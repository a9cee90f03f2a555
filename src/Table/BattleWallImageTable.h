// The pictures of the castle wall in battle,
// each for a range of wall values.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct BattleWallImageInfo {
  std::string key;
  int min_value = 0;
  int max_value = 0;  // Included.
  std::string image;

  static BattleWallImageInfo FromRow(const TableRow& row);
};

class BattleWallImageTable : public TableCSVParser<BattleWallImageInfo>,
                             public Sv::Singleton<BattleWallImageTable> {
 public:
  BattleWallImageTable();

  const BattleWallImageInfo* GetBattleWallImageInfo(std::string_view key) const {
    return Find(key);
  }

  // The image of the first row whose range holds the value, or the plainest wall.
  std::string GetImageFor(int wall_value) const;
};
